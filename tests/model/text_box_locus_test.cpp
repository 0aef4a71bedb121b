/*
 * Checks how text boxes wrap, measure and draw, and how locus lines collect the positions of a
 * dragged point. The text box tests take fixed metrics from TTextFixture, 8 pixels a character and
 * 16 a line, so the expected coordinates can be worked out by hand. The locus tests share a traced
 * point and a line built on it: drags with ctx.locusState at 4 are recorded, and the next drag at
 * state 0 decides whether the line is deleted or detached.
 */
#include <gtest/gtest.h>

#include "model/drawing_output.h"
#include "model/kinds.h"
#include "model/locus_line.h"
#include "model/text_box.h"
#include "text_metrics.h"

namespace {

struct TextBoxes : TTextFixture, ::testing::Test {};

TEST_F(TextBoxes, WrapBreaksAtLineEndsAndBlanks) {
    struct Case {
        const char* text;
        const char* wrapped;
    } cases[] = {
        // 80 pixels hold ten characters.
        {"Ein kurzer Text mit Worten", "Ein kurzer\r\nText mit\r\nWorten\r\n"},
        {"eins\r\nzwei\nab   ", "eins\r\nzwei\r\nab\r\n"},
        {"Überlangeswort x", "Überlangeswort\r\nx\r\n"},
        {"", "\r\n"},
    };
    for (const auto& c : cases) {
        TTextBox* box = Make<TTextBox>(std::int16_t{1}, TRect{100, 100, 180, 120}, c.text);
        EXPECT_EQ(box->wrapped, c.wrapped) << c.text;
    }
    TTextBox* box = Make<TTextBox>(std::int16_t{1}, TRect{100, 100, 180, 120}, cases[0].text);
    // Three wrapped lines of 16 pixels plus 2 make 50, so from y 100 the row 149 still hits,
    // although the rectangle passed in ends at 120. The right edge, x 180, is already a miss, for
    // which DistanceTo answers 10000.
    EXPECT_EQ(box->boxHeight, 3 * 16 + 2);
    EXPECT_EQ(box->DistanceTo(179, 149), 0);
    EXPECT_EQ(box->DistanceTo(180, 100), 10000);
    EXPECT_EQ(box->Describe(), "Text-Box");
}

TEST_F(TextBoxes, DrawsItsFrameAndOneTextPerLine) {
    dc.calls.clear();
    Make<TTextBox>(std::int16_t{0}, TRect{100, 100, 180, 120}, "Ein kurzer Text");
    const auto frame = dc.Only("Polyline");
    ASSERT_EQ(frame.size(), 1u);
    // Two lines make 2 * 16 + 2 = 34, so the box ends at y 134. The frame lies 3 pixels outside at
    // left and right and 2 above and below; the fifth point closes it.
    EXPECT_EQ(frame[0].args, (std::vector<int>{97, 98, 183, 98, 183, 136, 97, 136, 97, 98}));
    const auto blits = dc.Only("BitBlt");
    ASSERT_EQ(blits.size(), 2u);
    EXPECT_EQ(blits[0].args, (std::vector<int>{100, 100, 80, 16}));
    EXPECT_EQ(blits[1].args, (std::vector<int>{100, 116, 32, 16}));

    dc.calls.clear();
    Make<TTextBox>(std::int16_t{0}, TRect{100, 100, 180, 120}, "");
    EXPECT_EQ(dc.Only("Polyline").size(), 1u);
    EXPECT_TRUE(dc.Only("BitBlt").empty()) << "an empty text draws only its frame";
}

TEST_F(TextBoxes, DrawingAWholeDrawingWritesTextsDirectly) {
    Make<TTextBox>(std::int16_t{0}, TRect{100, 100, 180, 120}, "Text");
    TMetricDC printer;
    DrawAll(drawing, printer);
    ASSERT_EQ(printer.texts.size(), 1u);
    EXPECT_EQ(printer.texts[0].text, "Text");
    EXPECT_TRUE(printer.Only("BitBlt").empty());
    EXPECT_EQ(printer.CurrentFont(), TLogFont{}) << "the target's font is given back";
    EXPECT_FALSE(text.Direct());
}

struct LocusLines : TModelFixture, ::testing::Test {
    TBasePoint* traced;
    TLocusLine* locus;
    LocusLines() {
        traced = Point(300, 300);
        locus = Make<TLocusLine>(traced->Number());
    }
    void Record(std::initializer_list<TPoint> path) {
        // Going back to 0 does not finish the line; that happens in the next Drag, so a test can
        // still change settings in between.
        ctx.locusState = 4;
        for (TPoint p : path) {
            Drag(traced, p.x, p.y);
        }
        ctx.locusState = 0;
    }
};

TEST_F(LocusLines, RecordsPositionsFartherThanTheSpacing) {
    EXPECT_EQ(locus->Points().Size(), 1u);
    EXPECT_EQ(locus->DistanceTo(300, 300), 10000) << "never picked";
    // The distance counts from the last kept position, not the last one seen: 303 is 3 away from
    // 300 and dropped, 306 is 6 away and kept, 310 is 4 from 306 and dropped, 320 is kept.
    Record({{303, 300}, {306, 300}, {310, 300}, {320, 300}});
    ASSERT_EQ(locus->Points().Size(), 3u);
    EXPECT_EQ(locus->Points().At(1)->x, 306);
    EXPECT_EQ(locus->Points().At(2)->x, 320);
    EXPECT_EQ(locus->Describe(), "Eine Ortslinie des Punktes " + traced->NameText());
}

TEST_F(LocusLines, AfterRecordingTheLineIsDeletedOrDetached) {
    Record({{320, 300}});
    settings.autoDeleteLoci = true;
    const std::int16_t n = locus->Number();
    Drag(traced, 330, 300);
    EXPECT_FALSE(locus->IsDefined());
    EXPECT_TRUE(drawing.locusDirty);
    // The drag only made the line undefined and set locusDirty; it leaves the drawing here.
    drawing.DeleteUndefinedLocusLines();
    EXPECT_EQ(drawing.ObjectByNumber(n), nullptr);
    EXPECT_FALSE(drawing.locusDirty);

    TLocusLine* kept = Make<TLocusLine>(traced->Number());
    Record({{340, 300}, {360, 300}});
    settings.autoDeleteLoci = false;
    Drag(traced, 400, 300);
    EXPECT_TRUE(kept->IsDefined());
    // Detaching moves the point's number from slot 0 to slot 2, so the line no longer follows the
    // point but can still name it. Its three positions are 330, 340 and 360; the drag to 400 adds
    // none.
    EXPECT_EQ(kept->parents[0], 0);
    EXPECT_EQ(kept->parents[2], traced->Number());
    EXPECT_FALSE(traced->children.Contains(kept->Number()));
    EXPECT_EQ(kept->Points().Size(), 3u);
    EXPECT_EQ(kept->Describe(), "Eine Ortslinie des Punktes " + traced->NameText());
    const std::int16_t keptNumber = kept->Number();
    drawing.DeleteAllLocusLines();
    EXPECT_EQ(drawing.ObjectByNumber(keptNumber), nullptr);
}

TEST_F(LocusLines, DrawsOpaqueDotsInsideTheRangeOnly) {
    TRecordingDC dc;
    ctx.output.dc = &dc;
    Record({{320, 300}, {5000, 300}});
    ASSERT_EQ(locus->Points().Size(), 3u);
    dc.calls.clear();
    dc.SetROP2(R2_NOTXORPEN);
    locus->Draw();
    const auto dots = dc.Only("Ellipse");
    ASSERT_EQ(dots.size(), 2u) << "the position far outside stays but is not drawn";
    // The dot runs from 3 before to 4 after the position (320, 300); as Ellipse leaves out the
    // right and bottom edge, that is 7 pixels centred on it.
    EXPECT_EQ(dots[1].args, (std::vector<int>{317, 297, 324, 304}));
    EXPECT_EQ(dots[1].rop, R2_COPYPEN);
    EXPECT_EQ(dc.GetROP2(), R2_NOTXORPEN);
    ctx.locusState = 4;
    dc.calls.clear();
    locus->Draw();
    EXPECT_TRUE(dc.Only("Ellipse").empty()) << "while recording only the last, out of range";
    ctx.locusState = 0;
    ctx.output.dc = nullptr;
}

}  // namespace

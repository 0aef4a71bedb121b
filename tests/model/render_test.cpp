/*
 * Checks what the drawing routines send to a device context, and which object a mouse position
 * picks. The fixture installs a recording context in ctx.output, so a test draws, then compares
 * the recorded calls, their arguments and the selected pens or brushes. Tests that draw several
 * times clear the recorded calls in between, because the record otherwise keeps growing. The
 * clipping, leader and picking tests look at returned values instead.
 */
#include <gtest/gtest.h>

#include <climits>

#include "model/circle.h"
#include "model/drawing_output.h"
#include "model/line.h"
#include "model/render.h"
#include "model_fixture.h"

namespace {

struct RenderTest : TModelFixture, ::testing::Test {
    TRecordingDC dc;
    RenderTest() { ctx.output.dc = &dc; }
    // dc is destroyed before the TModelFixture base, so the context must stop pointing to it
    // first.
    ~RenderTest() override { ctx.output.dc = nullptr; }
    // The drawn pieces as (x1, y1, x2, y2), from MoveTo/LineTo pairs.
    std::vector<std::vector<int>> Pieces() const {
        std::vector<std::vector<int>> out;
        // Comparing i + 1 with the size keeps the loop from running on an empty record, where
        // size() - 1 would wrap round.
        for (std::size_t i = 0; i + 1 < dc.calls.size(); ++i) {
            if (dc.calls[i].op == "MoveTo" && dc.calls[i + 1].op == "LineTo") {
                const auto& a = dc.calls[i].args;
                const auto& b = dc.calls[i + 1].args;
                out.push_back({a[0], a[1], b[0], b[1]});
            }
        }
        return out;
    }
};

TEST_F(RenderTest, BrokenLinesInPrintStyleWalkDashesAndGaps) {
    ctx.pixelsPerCm = 25;  // pattern 1 unit 10 px, pattern 2 unit 2.5 px
    ctx.output.printStyleLines = true;
    struct Case {
        int pattern;
        double length;
        std::vector<std::vector<int>> pieces;
    };
    // Pattern 1 repeats a 10 px dash and a 5 px gap. Length 12 ends inside the gap, length 30 ends
    // just where the third dash begins and leaves a piece of no length, and length 33 cuts that
    // dash after 3 px. Pattern 0 is one unbroken piece.
    const Case cases[] = {
        {1, 10, {{0, 0, 10, 0}}},
        {1, 12, {{0, 0, 10, 0}}},
        {1, 30, {{0, 0, 10, 0}, {15, 0, 25, 0}, {30, 0, 30, 0}}},
        {1, 33, {{0, 0, 10, 0}, {15, 0, 25, 0}, {30, 0, 33, 0}}},
        {2, 10, {{0, 0, 2, 0}, {5, 0, 6, 0}, {9, 0, 10, 0}}},
        {0, 33, {{0, 0, 33, 0}}},
    };
    for (const auto& c : cases) {
        dc.calls.clear();
        ctx.output.brokenPattern = static_cast<std::int16_t>(c.pattern);
        DrawLine(ctx, {0, 0}, {c.length, 0});
        EXPECT_EQ(Pieces(), c.pieces) << "pattern " << c.pattern << " length " << c.length;
    }
}

TEST_F(RenderTest, InternalClippingDrawsOnlyThePartInTheWindow) {
    settings.internalClipping = true;
    // The ends at -100 and 1000 are cut back to the window's borders at 0 and 800.
    DrawLine(ctx, {-100, 300}, {1000, 300});
    EXPECT_EQ(Pieces(), (std::vector<std::vector<int>>{{0, 300, 800, 300}}));
    dc.calls.clear();
    DrawLine(ctx, {-100, -50}, {1000, -50});
    // A line wholly above the window must not leave even a MoveTo behind.
    EXPECT_TRUE(dc.calls.empty());
    dc.calls.clear();
    DrawLine(ctx, {100, 100}, {200, 200});
    EXPECT_EQ(Pieces(), (std::vector<std::vector<int>>{{100, 100, 200, 200}}));
}

TEST_F(RenderTest, ClipSegmentGivesTheBorderPointsOfOutsideEnds) {
    const TRect r{0, 0, 100, 100};
    // okP and okQ say that the end was replaced by a border point, not that it lay inside: here
    // both are set, while an inner first end leaves okP false.
    const TClip both = ClipSegment(r, {-50, 50}, {150, 50});
    EXPECT_TRUE(both.visible && both.okP && both.okQ);
    EXPECT_DOUBLE_EQ(both.p.x, 0);
    EXPECT_DOUBLE_EQ(both.q.x, 100);
    const TClip inside = ClipSegment(r, {10, 10}, {150, 10});
    EXPECT_TRUE(inside.visible && !inside.okP && inside.okQ);
    EXPECT_FALSE(ClipSegment(r, {-50, -10}, {150, -10}).visible);
}

TEST_F(RenderTest, CirclesBeyondTheDeviceLimitAreNotDrawn) {
    // 27000 + 700 + 33.5 + 33.5 is 27767 and already too much; with radii of 33 the sum is 27766
    // and the circle is drawn.
    DrawCircle(ctx, {-27000, 700}, 33.5, 33.5);
    EXPECT_TRUE(dc.calls.empty()) << "coordinates and radii sum to 27767";
    DrawCircle(ctx, {-27000, 700}, 33, 33);
    ASSERT_EQ(dc.calls.size(), 1u);
    EXPECT_EQ(dc.calls[0].args, (std::vector<int>{-27033, 667, -26967, 733}));
    EXPECT_EQ(dc.calls[0].brush.style, BS_NULL);
}

TEST_F(RenderTest, BrokenCircleIsASequenceOfArcs) {
    ctx.pixelsPerCm = 25;
    ctx.output.printStyleCircles = true;
    ctx.output.brokenPattern = 1;
    DrawCircle(ctx, {400, 300}, 100, 100);
    // Unit angle 0.1 rad: dash 0.1, gap 0.05, so ⌈2π / 0.15⌉ arcs.
    EXPECT_EQ(dc.Only("Arc").size(), 42u);
    // The first argument is the left edge of the circle's box, 400 - 100.
    EXPECT_EQ(dc.Only("Arc")[0].args[0], 300);
    EXPECT_EQ(dc.Only("Arc")[0].args[4], 5400) << "radial end 5000 out from the centre";
}

TEST_F(RenderTest, LeaderEndMeetsTheFrameWithinSevenPixels) {
    const TRect frame{100, 100, 140, 120};
    const TPoint end = LeaderEnd(frame, {0, 110}, {120, 110});
    EXPECT_FALSE(frame.Contains(end));
    // The leader runs along y = 110, so x alone tells how far its end stays from the frame's left
    // edge at 100.
    EXPECT_GE(end.x, 92);
    EXPECT_LT(end.x, 100);
    // Far ends of the int range end the search too, outside the frame.
    for (const TPoint outside : {TPoint{INT_MAX, INT_MIN}, TPoint{INT_MIN, INT_MAX}}) {
        // Adding or subtracting frame coordinates at these ends can leave the int range, so the
        // search has to cope with them and still stop.
        EXPECT_FALSE(frame.Contains(LeaderEnd(frame, outside, {120, 110})));
    }
}

TEST_F(RenderTest, StatePensShowHighlightTemporaryAndMacroStates) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(200, 100);
    auto* s = Make<TSegment>(a->Number(), b->Number(), true);
    struct Case {
        std::uint16_t set;
        std::int16_t pen;
    };
    // When a macro object is also marked, the highlight pen wins over the macro pen.
    const Case cases[] = {
        {0, s->pen},
        {OF_HIGHLIGHT, styles.penStates.highlight},
        {OF_MACRO, styles.penStates.macroStart},
        {OF_MACRO | OF_MARK, styles.penStates.highlight},
    };
    for (const auto& c : cases) {
        // The flags are written whole, so no state carries over from the case before.
        s->flags = static_cast<std::uint16_t>(0x3200 | c.set);
        dc.calls.clear();
        s->SelectStatePen();
        EXPECT_EQ(dc.CurrentPen(), styles.pens.PenHandle(c.pen)) << c.set;
    }
    s->flags = 0x3100;  // hidden, shown for a while
    s->SelectStatePen();
    EXPECT_EQ(dc.CurrentPen(), styles.pens.PenHandle(styles.penStates.shown));
    a->flags = 0x3100;
    a->SelectStatePen();
    EXPECT_EQ(dc.CurrentPen(), styles.pens.PenHandle(a->pen)) << "hidden points keep theirs";
}

TEST_F(RenderTest, PickNearestPrefersPointsThenSegmentsThenNewerObjects) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(300, 100);
    auto* line = Make<TLine>(a->Number(), b->Number(), true);
    auto* seg = Make<TSegment>(a->Number(), b->Number(), true);
    TBasePoint* m = Point(200, 102);
    struct Case {
        int x, y;
        std::int16_t expected;
    };
    // Point, line and segment are all 1 px away here, so the kind decides: the point wins.
    EXPECT_EQ(PickNearest(drawing, 200, 101), m->Number());
    // The points are about 50 px off; line and segment are equally near, and the segment wins.
    EXPECT_EQ(PickNearest(drawing, 150, 101), seg->Number());
    // x = 400 is beyond the segment's end at 300, where only the line goes on.
    EXPECT_EQ(PickNearest(drawing, 400, 101), line->Number());
    EXPECT_EQ(PickNearest(drawing, 150, 150), -1);
    TBasePoint* newer = Point(201, 102);
    // The newer point wins although it is about 1.4 px away and m only 1.
    EXPECT_EQ(PickNearest(drawing, 200, 101), newer->Number());
    auto* circle = Make<TCircle>(a->Number(), b->Number(), true);
    EXPECT_EQ(PickNearest(drawing, 300, 99), b->Number());
    // The circle has radius 200 around (100, 100), so (100, 301) is 1 px outside it and far from
    // the rest.
    EXPECT_EQ(PickNearest(drawing, 100, 301), circle->Number());
    // Hidden, undefined and out-of-range objects are never picked.
    newer->flags &= ~OF_VISIBLE;
    m->flags &= ~OF_DEFINED;
    EXPECT_EQ(PickNearest(drawing, 200, 101), seg->Number());
    seg->flags &= ~OF_IN_RANGE;
    EXPECT_EQ(PickNearest(drawing, 150, 101), line->Number());
}

TEST_F(RenderTest, DrawAllDrawsTheActivePartIntoTheGivenContext) {
    TBasePoint* a = Point(100, 100);
    Point(200, 100);
    // Undo takes the second point out of the active part, which leaves one point to draw.
    drawing.Undo();
    TRecordingDC other;
    DrawAll(drawing, other);
    EXPECT_EQ(other.Only("Rectangle").size(), 1u);
    EXPECT_EQ(other.Only("Rectangle")[0].args[0], 97);
    EXPECT_EQ(ctx.output.dc, &dc) << "the previous context is restored";
    (void)a;
}

}  // namespace

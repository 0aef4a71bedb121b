/*
 * Loads the sample file built byte by byte, checks the resulting model and saves it again, then
 * looks at what saving drops or rewrites: undone objects, unused styles and the text of terms.
 * LoadDrawing and SaveDrawing take their path from the document's geoFileName, so each test sets
 * that first. Saving also works on the document in memory, where it can renumber pens, so the
 * tests check the document after saving as well as the file.
 */
#include <gtest/gtest.h>

#include "files/drawing_files.h"
#include "files_fixture.h"
#include "geo_bytes.h"
#include "model/base_point.h"
#include "model/circle.h"
#include "model/drawing_terms.h"
#include "model/fixed_circle.h"
#include "model/origin.h"
#include "model/segment.h"
#include "platform/strings.h"

namespace {

using GeoFile = TFilesTest;

TEST_F(GeoFile, FileBuiltFromTheLayoutLoadsAndIsWrittenBackByteForByte) {
    const std::vector<std::uint8_t> bytes = SampleFile();
    document.geoFileName = Path("probe.geo");
    WriteFile(document.geoFileName, bytes);

    ASSERT_TRUE(LoadDrawing(document, box));
    EXPECT_TRUE(box.shown.empty());
    EXPECT_FALSE(document.Changed());
    EXPECT_FALSE(document.untitled);
    // The same scale still counts as a rescaling, by 1.
    EXPECT_EQ(document.fileInfo, LoadText(468) + "ORTHEX 1.4" + LoadText(469) + LoadText(470) +
                                     " 1.0000" + LoadText(471));

    const TDrawing& d = document.Drawing();
    ASSERT_EQ(d.Count(), 10);
    // An index, not a count: 9 is the last of ten objects.
    EXPECT_EQ(d.activeEnd, 9);
    EXPECT_EQ(d.nextNumber, 11);
    // The file stores 3 although it holds only two circles, so the counter is taken over and not
    // counted afresh.
    EXPECT_EQ(d.circleCounter, 3);
    EXPECT_NE(dynamic_cast<const TOrigin*>(d.At(0)), nullptr);
    const auto* a = dynamic_cast<const TBasePoint*>(d.ObjectByNumber(6));
    const auto* unnamed = dynamic_cast<const TBasePoint*>(d.ObjectByNumber(7));
    const auto* s1 = dynamic_cast<const TSegment*>(d.ObjectByNumber(8));
    const auto* k1 = dynamic_cast<const TCircle*>(d.ObjectByNumber(9));
    const auto* k2 = dynamic_cast<const TFixedCircle*>(d.ObjectByNumber(10));
    // Stops here if a number is unknown or belongs to another class, before the pointers are used.
    ASSERT_TRUE(a && unnamed && s1 && k1 && k2);
    EXPECT_EQ(a->NameText(), "A");
    EXPECT_EQ(a->children.Items(), (std::vector<std::int16_t>{8, 9, 10}));
    // An empty name text in the file means no name at all, not an empty one.
    EXPECT_FALSE(unnamed->name.has_value());
    EXPECT_FALSE(unnamed->IsShown());
    EXPECT_EQ(s1->children.Size(), 0u);
    // The sample gives only this object a child limit of 7. It must be kept, or the file written
    // below would differ.
    EXPECT_EQ(s1->children.Limit(), 7);
    EXPECT_DOUBLE_EQ(k2->radius, 30);
    // Style numbers count from 1, so 5 is the last of the five pens, the red one.
    EXPECT_EQ(k1->pen, 5);
    ASSERT_EQ(document.Styles().pens.Size(), 5u);
    EXPECT_EQ(document.Styles().pens.PenHandle(5).colour, RGB(255, 0, 0));
    EXPECT_EQ(document.Styles().brushes.Size(), 5u);
    ASSERT_NE(document.watched[0], nullptr);
    EXPECT_EQ(document.watched[0]->Text(), "2");
    EXPECT_EQ(document.watched[0]->Status(), tsValid);
    // The file has a bare 0 in place of the second term.
    EXPECT_EQ(document.watched[1], nullptr);

    document.geoFileName = Path("again.geo");
    ASSERT_TRUE(SaveDrawing(document, box));
    // Also covers what is not checked above, such as the limits of the other collections and the
    // zero bytes that fill up the term's text.
    EXPECT_EQ(ReadFile(document.geoFileName), bytes);
}

TEST_F(GeoFile, SavingDropsTheUndoneObjectsAndUnusedStyles) {
    document.geoFileName = Path("probe.geo");
    WriteFile(document.geoFileName, SampleFile());
    ASSERT_TRUE(LoadDrawing(document, box));
    // Undo the fixed circle, then the red circle: the red pen and brush lose their users
    // except point A.
    TDrawing& d = document.Drawing();
    // The objects go in reverse order, k2 and then k1. Index 7 is then the segment s1, behind five
    // objects of the coordinate system and two points.
    ASSERT_TRUE(d.Undo());
    ASSERT_TRUE(d.Undo());
    ASSERT_EQ(d.activeEnd, 7);
    ASSERT_TRUE(SaveDrawing(document, box));
    EXPECT_FALSE(document.Changed());

    TGeoDocument reloaded(settings);
    reloaded.Context().area = {800, 600};
    reloaded.geoFileName = document.geoFileName;
    ASSERT_TRUE(LoadDrawing(reloaded, box));
    EXPECT_TRUE(box.shown.empty());
    // Five objects of the coordinate system, two points and the segment.
    ASSERT_EQ(reloaded.Drawing().Count(), 8);
    EXPECT_EQ(reloaded.Drawing().activeEnd, 7);
    EXPECT_EQ(reloaded.Drawing().ObjectByNumber(9), nullptr);
    EXPECT_EQ(reloaded.Styles().pens.Size(), 5u) << "point A still uses the red pen";
    // A no longer lists the discarded circles among its children.
    EXPECT_EQ(reloaded.Drawing().ObjectByNumber(6)->children.Items(),
              (std::vector<std::int16_t>{8}));
}

TEST_F(GeoFile, UnusedPenIsDroppedAndTheObjectsRenumbered) {
    document.Context().area = {800, 600};
    TDrawing& d = document.Drawing();
    d.CreateCoordinateSystem(400, 300, 1, false);
    auto* p = d.Add(std::make_unique<TBasePoint>(d, 10.0, 10.0, true));
    auto* q = d.Add(std::make_unique<TBasePoint>(d, 20.0, 20.0, true));
    p->SetStyle(2, -1, -1, -1);
    q->SetStyle(3, -1, -1, -1);
    const std::int16_t bluePen = q->pen;
    // The two pens were added one after the other. If red is number n, blue is n + 1 and must
    // become n when red goes.
    ASSERT_EQ(bluePen, p->pen + 1);
    p->SetStyle(0, -1, -1, -1);  // the red pen is no longer used
    document.geoFileName = Path("styles.geo");
    ASSERT_TRUE(SaveDrawing(document, box));
    // The live object is renumbered, not just its record in the file. The next check makes sure
    // that number and table moved together, as the old number would no longer mean blue.
    EXPECT_EQ(q->pen, bluePen - 1);
    EXPECT_EQ(document.Styles().pens.PenHandle(q->pen).colour, RGB(0, 0, 255));
}

TEST_F(GeoFile, WatchedTermsAreWrittenAsTheirTreesPrint) {
    TDrawing& d = document.Drawing();
    d.CreateCoordinateSystem(400, 300, 1, false);
    auto* a = d.Add(std::make_unique<TBasePoint>(d, 100.0, 100.0, true));
    auto* b = d.Add(std::make_unique<TBasePoint>(d, 200.0, 100.0, true));
    // The term below refers to the points by these names, so they must be set before it is parsed.
    a->name = "A";
    b->name = "B";
    TDrawingTerms terms(d);
    // Only the second slot is filled, so the file must also keep the first one as empty.
    document.watched[1] = std::make_unique<TTerm>();
    document.watched[1]->Parse(terms, "2 *   D( A ; B )");
    ASSERT_EQ(document.watched[1]->Status(), tsValid);
    // The expected text is made from a copy, so the watched term still has its typed text when it
    // is saved.
    std::unique_ptr<TTerm> printed = document.watched[1]->Copy();
    printed->Regenerate(terms);
    // If both texts were equal, the test could not tell which of them was written.
    ASSERT_NE(printed->Text(), "2 *   D( A ; B )");
    document.geoFileName = Path("terme.geo");
    ASSERT_TRUE(SaveDrawing(document, box));
    // Removed, so the term found after loading can only come from the file.
    document.watched[1].reset();

    ASSERT_TRUE(LoadDrawing(document, box));
    EXPECT_EQ(document.watched[0], nullptr);
    ASSERT_NE(document.watched[1], nullptr);
    EXPECT_EQ(document.watched[1]->Text(), printed->Text());
}

TEST_F(GeoFile, FileEndingAfterTheScaleLoadsWithoutWatchedTerms) {
    std::vector<std::uint8_t> bytes = SampleFile();
    // The first 2 is the empty second slot. The bracket is the first term: type, one byte, text
    // field with length byte and 255 characters, then the constant's type, one byte, real and two
    // int16. That makes 276 bytes, and the file now ends right after the scale.
    bytes.resize(bytes.size() - 2 - (2 + 1 + 256 + 2 + 1 + 8 + 4));  // drop both terms
    document.watched[1] = std::make_unique<TTerm>();                 // of the previous drawing
    document.geoFileName = Path("short.geo");
    WriteFile(document.geoFileName, bytes);
    ASSERT_TRUE(LoadDrawing(document, box));
    EXPECT_TRUE(box.shown.empty()) << Texts().front();
    EXPECT_EQ(document.watched[0], nullptr);
    // The term put there before loading must be gone, although the file says nothing about terms.
    EXPECT_EQ(document.watched[1], nullptr);
    EXPECT_EQ(document.Drawing().Count(), 10);
}

}  // namespace

/*
 * Loads files marked as versions 1.1 to 1.4 and checks how the drawing is brought up to date. The
 * bytes come from TGeoBytes, from SampleCollections or, for the 1.3 term, from the live drawing
 * written piece by piece. Load puts them on disk and runs LoadDrawing on the fixture's own
 * document, and the tests then compare objects by number, since indexes shift when a coordinate
 * system is added. Messages in box and the text in fileInfo tell whether a drawing was rescaled.
 */
#include <gtest/gtest.h>

#include "files/drawing_files.h"
#include "files_fixture.h"
#include "geo_bytes.h"
#include "model/base_point.h"
#include "model/circle_intersection.h"
#include "model/distance_measure.h"
#include "model/origin.h"
#include "model/segment.h"
#include "model/term_circle.h"
#include "platform/strings.h"

namespace {

class Upgrade : public TFilesTest {
  protected:
    // Sets geoFileName to alt.geo as a side effect; a test that saves afterwards must choose
    // another name if it still needs the original bytes.
    bool Load(const std::vector<std::uint8_t>& bytes) {
        document.geoFileName = Path("alt.geo");
        WriteFile(document.geoFileName, bytes);
        return LoadDrawing(document, box);
    }
    // Gives null both for a missing number and for an object that is not a point, so callers check
    // or rely on a point being there.
    const TBasePoint* PointNumber(int n) const {
        return dynamic_cast<const TBasePoint*>(
            document.Drawing().ObjectByNumber(static_cast<std::int16_t>(n)));
    }
};

// The radius of both circles is the distance to P: from A (100, 200) to (200, 300) it is the root
// of 100² + 100², about 141.42. Q at (200, 100) lies equally far from A and from B, so it is the
// other common point.
TEST_F(Upgrade, Version12GetsKnownCommonPointsAndACoordinateSystem) {
    // Circles about A and B through P meet in P and Q = (200, 100); the intersection object
    // shows Q, its second intersection coincides with P and carries the segment to A.
    TGeoBytes b;
    b.Pens().Brushes().Drawing(9, 8);
    b.Base(153, 1, 10, "A", false, 0x3200, {}, {4, 8}).Point(100, 200);
    b.Base(153, 2, 10, "B", false, 0x3200, {}, {5}).Point(300, 200);
    b.Base(153, 3, 10, "P", false, 0x3200, {}, {4, 5}).Point(200, 300);
    b.Base(165, 4, 41, "k1", false, 0x3200, {1, 3}, {6}).Straight(100, 200, 200, 300);
    b.Real(141.42135623730951);
    b.Base(165, 5, 41, "k2", false, 0x3200, {2, 3}, {6}).Straight(300, 200, 200, 300);
    b.Real(141.42135623730951);
    b.Base(156, 6, 12, "Q", false, 0x3200, {4, 5}, {7}).Point(200, 100);
    // The second intersection is stored inside the first one's record; (200, 300) is exactly P,
    // which lets the upgrade recognise P as the known common point.
    b.Real(200).Real(300).I16(0x3200);
    b.Base(157, 7, 13, "R", false, 0x3204, {6}, {8}).Point(200, 300);
    b.Base(159, 8, 31, "s", false, 0x3200, {7, 1}, {}).Straight(200, 300, 100, 200);

    ASSERT_TRUE(Load(GeoFile("ORTHEX 1.2", b)));
    EXPECT_TRUE(box.shown.empty()) << Texts().front();
    EXPECT_EQ(document.fileInfo, LoadText(468) + "ORTHEX 1.2" + LoadText(469)) << "not rescaled";
    const TDrawing& d = document.Drawing();
    // Eight objects are stored and number 7 is dissolved, which leaves seven; the added coordinate
    // system brings five more.
    ASSERT_EQ(d.Count(), 5 + 7);
    const auto* origin = dynamic_cast<const TOrigin*>(d.At(0));
    ASSERT_NE(origin, nullptr);
    EXPECT_DOUBLE_EQ(origin->x, 400);
    EXPECT_EQ(d.activeEnd, d.Count() - 1);

    const auto* q = dynamic_cast<const TCircleIntersection*>(PointNumber(6));
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->parents[2], 3) << "P is the known common point";
    EXPECT_NEAR(q->x, 200, 1e-9);
    EXPECT_NEAR(q->y, 100, 1e-9);
    EXPECT_EQ(d.ObjectByNumber(7), nullptr) << "the second intersection is dissolved";
    const auto* s = dynamic_cast<const TSegment*>(d.ObjectByNumber(8));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->parents[0], 3) << "P in the place of the second intersection";
    EXPECT_EQ(s->parents[1], 1);
    EXPECT_NEAR(s->ax, 200, 1e-9);
    EXPECT_NEAR(s->ay, 300, 1e-9);
    // Both directions of the relation must move: s names P as its parent, and P must list s as a
    // child, while Q gives up its child 7.
    EXPECT_TRUE(PointNumber(3)->children.Contains(8));
    EXPECT_FALSE(q->children.Contains(7));

    // The upgrade alone is no change of the user's, though a save now writes other bytes.
    EXPECT_FALSE(document.Changed());
    document.geoFileName = Path("neu.geo");
    ASSERT_TRUE(SaveDrawing(document, box));
    EXPECT_NE(ReadFile(Path("neu.geo")), ReadFile(Path("alt.geo")));
    // The translation shows that Changed still reacts after the upgraded state was taken as
    // unchanged.
    document.Drawing().TranslateAll(1, 0);
    EXPECT_TRUE(document.Changed());
}

TEST_F(Upgrade, Version11DistancesOfJoinedPointsLoseTheirOwnLine) {
    // Builds one distance object with parents p1 and p2. The stored value and line are the same in
    // each call, so only the flags, the parents and cat2 can make the results differ.
    auto measure = [](TGeoBytes& b, int number, int flags, int p1, int p2, int cat2) {
        b.Base(180, number, 81, "", false, flags, {p1, p2}, {});
        b.Real(150).Real(100).Real(0).Real(0).I16(0).I16(0).I16(0).I16(0);  // label part
        b.I16(29).I16(cat2).Real(100).Straight(100, 100, 200, 100).Real(0).Real(0);
    };
    TGeoBytes b;
    b.Pens().Brushes().Drawing(8, 7);
    b.Base(153, 1, 10, "A", false, 0x3200, {}, {4, 5, 6}).Point(100, 100);
    b.Base(153, 2, 10, "B", false, 0x3200, {}, {4, 5}).Point(200, 100);
    b.Base(153, 3, 10, "C", false, 0x3200, {}, {6, 7}).Point(100, 200);
    b.Base(159, 4, 31, "s", false, 0x3200, {1, 2}, {7}).Straight(100, 100, 200, 100);
    // The parents stand as 2, 1 while s has 1, 2, so the search for a joining segment must not
    // depend on their order. The flag is set in the file and has to be cleared.
    measure(b, 5, 0x3200 | OF_OWN_LINE, 2, 1, 29);  // joined by s
    // Here the flag is missing in the file and has to be set, as it has for number 7, whose second
    // parent is a segment.
    measure(b, 6, 0x3200, 1, 3, 29);                // nothing joins A and C
    measure(b, 7, 0x3200, 3, 4, 39);                // point and segment

    ASSERT_TRUE(Load(GeoFile("ORTHEX 1.1", b)));
    EXPECT_TRUE(box.shown.empty()) << Texts().front();
    const TDrawing& d = document.Drawing();
    ASSERT_EQ(d.Count(), 5 + 7);
    EXPECT_FALSE(d.ObjectByNumber(5)->flags & OF_OWN_LINE);
    EXPECT_TRUE(d.ObjectByNumber(6)->flags & OF_OWN_LINE);
    EXPECT_TRUE(d.ObjectByNumber(7)->flags & OF_OWN_LINE);
}

TEST_F(Upgrade, Version13TermsGetTheParentListsOfTheirMeasures) {
    TDrawing& d = document.Drawing();
    d.CreateCoordinateSystem(400, 300, 1, false);
    auto* a = d.Add(std::make_unique<TBasePoint>(d, 100.0, 100.0, true));
    auto* b = d.Add(std::make_unique<TBasePoint>(d, 200.0, 100.0, true));
    a->name = "A";
    b->name = "B";
    auto* circle =
        d.Add(std::make_unique<TTermCircle>(d, a->Number(), std::string("D(A;B)"), true));
    ASSERT_NE(circle->Term()->Root(), nullptr);
    // Strip the parent list, as files of 1.3 hold the measure calls.
    // The completed list names the measure's parents in their order.
    double parentList = 0;
    // An ASSERT inside the lambda leaves only the lambda, not the test. The check on parentList
    // after the walk therefore also catches a tree in which no call was reached.
    ForEachMeasureNode(circle->Term()->Root(), [&](TTermNode& call) {
        ASSERT_NE(call.right, nullptr);
        const TGeoObject* m = d.ObjectByNumber(NodeNumber(call.right->value));
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->kind, 81);
        parentList = PackParentList({m->parents[0], m->parents[1], 0, 0});
        call.right->right.reset();
    });
    ASSERT_NE(parentList, 0);
    // The file is put together by hand because it must carry the 1.3 mark along with the stripped
    // term; the order is version text, pens, brushes, drawing and two closing integers.
    TMemoryStream s;
    s.WriteText(std::string("ORTHEX 1.3"));
    Put(s, &document.Styles().pens);
    Put(s, &document.Styles().brushes);
    Put(s, &d);
    s.WriteInt16(0);
    s.WriteInt16(0);
    // Taken before Load, which refills this same document, so circle must not be used afterwards.
    const std::int16_t number = circle->Number();

    ASSERT_TRUE(Load(s.Data()));
    const auto* loaded =
        dynamic_cast<const TTermCircle*>(document.Drawing().ObjectByNumber(number));
    ASSERT_NE(loaded, nullptr);
    int calls = 0;
    ForEachMeasureNode(loaded->Term()->Root(), [&](TTermNode& call) {
        ++calls;
        ASSERT_NE(call.right, nullptr);
        ASSERT_NE(call.right->right, nullptr);
        // Equality with the list packed before stripping proves both the parents and their order.
        EXPECT_EQ(call.right->right->value, parentList);
    });
    EXPECT_EQ(calls, 1);
    // The unit vector of this screen gives the scale: nothing to rescale.
    EXPECT_TRUE(document.fileInfo.ends_with(LoadText(470) + " 1.0000" + LoadText(471)));
}

TEST_F(Upgrade, DrawingsSavedOnAnotherScreenAreRescaled) {
    const double half = screenScale / 2;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> file;
        double k;  // 0: not rescaled, with message 465
    };
    for (const Case& c : {
             Case{"1.4, half the scale", GeoFile("ORTHEX 1.4", SampleCollections(), half), 2},
             Case{"1.3, unit of half the scale", GeoFile("ORTHEX 1.3", SampleCollections(half)), 2},
             Case{"1.4, scale 0", GeoFile("ORTHEX 1.4", SampleCollections(), 0), 0},
             Case{"1.3, unit 0", GeoFile("ORTHEX 1.3", SampleCollections(0)), 0},
         }) {
        box.shown.clear();
        ASSERT_TRUE(Load(c.file)) << c.what;
        const TBasePoint* a = PointNumber(6);
        if (c.k > 0) {
            EXPECT_TRUE(box.shown.empty()) << c.what;
            EXPECT_TRUE(document.fileInfo.ends_with(LoadText(469) + LoadText(470) + " 2.0000" +
                                                    LoadText(471)))
                << c.what << ": " << document.fileInfo;
            EXPECT_DOUBLE_EQ(a->x, 200) << c.what;
            EXPECT_DOUBLE_EQ(a->y, 200) << c.what;
        } else {
            ASSERT_EQ(box.shown.size(), 1u) << c.what;
            EXPECT_EQ(box.shown[0].text, LoadText(465)) << c.what;
            EXPECT_EQ(box.shown[0].caption, LoadText(450)) << c.what;
            EXPECT_TRUE(document.fileInfo.ends_with(LoadText(469))) << c.what;
            EXPECT_DOUBLE_EQ(a->x, 100) << c.what;
        }
        EXPECT_NE(document.watched[0], nullptr) << c.what;
    }
}

}  // namespace

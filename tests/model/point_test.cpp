/*
 * Exercises points through their geometry, their links and their conversion: points bound to a
 * carrier, a point held at a distance on a circle, free points, coordinate points, friends and
 * drawn pictures. A test builds objects with the fixture's helpers, moves them with Drag or by
 * setting fields and calling Recompute, then reads back positions and flags. Objects refer to one
 * another by number, so carriers and parents are passed as numbers, not pointers. Several tests
 * lean on objects the fixture has already put in the drawing: At(0) is dragged to move the
 * coordinate system, and At(4) is the parent of coordinate points.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/base_circle.h"
#include "model/circle.h"
#include "model/coord_point.h"
#include "model/fixed_segment.h"
#include "model/line.h"
#include "model/origin.h"
#include "model_fixture.h"

namespace {

struct PointTest : TModelFixture, ::testing::Test {
    // The point starts free at (x, y); adding the carrier as parent and recomputing moves it onto
    // the carrier. With the segment y = 100, a start of (150, 130) ends at (150, 100).
    TBasePoint* Bound(double x, double y, const TGeoObject* carrier) {
        TBasePoint* p = Point(x, y);
        p->AddParent(carrier->Number());
        p->Recompute();
        return p;
    }
};

TEST_F(PointTest, PointOnASegmentKeepsItsLastPlaceWhenDraggedBeyondAnEnd) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(300, 100);
    auto* s = Make<TSegment>(a->Number(), b->Number(), true);
    TBasePoint* p = Bound(150, 130, s);
    EXPECT_DOUBLE_EQ(p->x, 150);
    EXPECT_DOUBLE_EQ(p->y, 100);
    Drag(p, 250, 80);
    EXPECT_DOUBLE_EQ(p->x, 250);
    // The nearest place on the extended line would be x = 400, past the end at 300, so the drag is
    // not followed and 250 stays.
    Drag(p, 400, 90);
    EXPECT_DOUBLE_EQ(p->x, 250) << "beyond the end: the last place inside";
    EXPECT_TRUE(p->IsDefined());
    // Moving the end so that the point would lie outside the segment makes it undefined.
    Drag(b, 200, 100);
    // The segment now ends at x = 200 while the point's kept place is x = 250.
    EXPECT_FALSE(p->IsDefined());
    // The kept place survives the undefined state, so stretching the segment over it again is
    // enough to bring the point back.
    Drag(b, 300, 100);
    EXPECT_TRUE(p->IsDefined());
}

TEST_F(PointTest, BoundPointsFollowTheirCarrier) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(300, 300);
    auto* line = Make<TLine>(a->Number(), b->Number(), true);
    // The foot of the perpendicular from (300, 100) on the line y = x is the mean of both
    // coordinates, 200.
    TBasePoint* onLine = Bound(300, 100, line);
    EXPECT_NEAR(onLine->x, 200, 1e-9);
    EXPECT_NEAR(onLine->y, 200, 1e-9);
    Drag(onLine, 500, 100);
    EXPECT_NEAR(onLine->x, 300, 1e-9);
    EXPECT_NEAR(onLine->y, 300, 1e-9);

    TBasePoint* centre = Point(400, 300);
    TBasePoint* through = Point(450, 300);
    auto* circle = Make<TCircle>(centre->Number(), through->Number(), true);
    // (400, 200) is 100 straight above the centre and the radius is 50, so the point is pulled in
    // to y = 250.
    TBasePoint* onCircle = Bound(400, 200, circle);
    EXPECT_NEAR(onCircle->x, 400, 1e-9);
    EXPECT_NEAR(onCircle->y, 250, 1e-9);
    // The carrier moves: the point keeps its nearest place.
    Drag(through, 500, 300);
    EXPECT_NEAR(onCircle->y, 200, 1e-9);
    Drag(onCircle, 400, 300);  // on the centre: no direction
    EXPECT_FALSE(onCircle->IsDefined());
}

TEST_F(PointTest, PointHeldAtADistanceOnACircleTakesTheNearerIntersection) {
    TBasePoint* p = Point(400, 300);
    TBasePoint* q = Point(450, 280);
    Make<TFixedSegment>(p->Number(), q->Number(), 50.0, true);
    TBasePoint* c = Point(450, 300);
    TBasePoint* rim = Point(500, 300);
    auto* circle = Make<TCircle>(c->Number(), rim->Number(), true);
    // q is held at 50 from p and lies on the circle around (450, 300) with radius 50.
    q->parents[0] = p->Number();
    // The parents are set directly here, so the place given next is what Recompute starts from
    // when it chooses between two intersections.
    q->parents[1] = circle->Number();
    q->x = 425;
    q->y = 260;
    // Both circles have radius 50 and their centres are 50 apart, so they meet at x = 425 and y =
    // 300 ± 43.3. From y = 260 the upper one, about 256.7, is nearer.
    q->Recompute();
    ASSERT_TRUE(q->IsDefined());
    EXPECT_NEAR(q->x, 425, 1e-9);
    EXPECT_NEAR(q->y, 300 - 50 * std::sqrt(3.0) / 2, 1e-9);
    // Starting below the centres instead, the same recomputation lands on the other intersection,
    // about 343.3.
    q->y = 340;
    q->Recompute();
    EXPECT_NEAR(q->y, 300 + 50 * std::sqrt(3.0) / 2, 1e-9);
}

TEST_F(PointTest, FreePointOutsideTheRangeDiskIsDefinedButNotShown) {
    TBasePoint* p = Point(100, 100);
    Drag(p, 1200, 900);
    EXPECT_TRUE(p->IsDefined());
    // Being in range is a flag apart from being defined; losing it alone is enough to make IsShown
    // false.
    EXPECT_FALSE(p->flags & OF_IN_RANGE);
    EXPECT_FALSE(p->IsShown());
    Drag(p, 700, 500);
    EXPECT_TRUE(p->IsShown());
}

TEST_F(PointTest, CoordinatesConvertThroughTheOrigin) {
    auto* cp = Make<TCoordPoint>(1.0, 1.0, true);
    const double cm = ctx.pixelsPerCm;
    // Coordinates count in centimetres from the origin at window place (400, 300). Window y grows
    // downwards, so a positive coordinate is subtracted.
    EXPECT_NEAR(cp->x, 400 + cm, 1e-9);
    EXPECT_NEAR(cp->y, 300 - cm, 1e-9) << "one centimetre above the origin";
    const TRealPoint back = WindowToCoord(drawing, cp->x, cp->y);
    EXPECT_NEAR(back.x, 1, 1e-12);
    EXPECT_NEAR(back.y, 1, 1e-12);
    EXPECT_EQ(cp->parents[0], drawing.At(4)->Number());
    EXPECT_EQ(cp->style, 3);
    EXPECT_EQ(cp->Describe(), "P4  ist ein Punkt mit den festen Koordinaten  ( 1 | 1 ) ");
    cp->fixedX = 1.6;
    cp->fixedY = -0.4;
    // SnapToGrid rounds to whole coordinates, 1.6 to 2 and -0.4 to 0, and also brings the window
    // position up to date without a separate Recompute.
    cp->SnapToGrid();
    EXPECT_DOUBLE_EQ(cp->fixedX, 2);
    EXPECT_DOUBLE_EQ(cp->fixedY, 0);
    EXPECT_NEAR(cp->x, 400 + 2 * cm, 1e-9);
}

TEST_F(PointTest, FriendshipIsRemovedOnBothSides) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(200, 100);
    a->AddFriend(b->Number());
    EXPECT_TRUE(a->IsFriend(b->Number()));
    EXPECT_TRUE(b->IsFriend(a->Number()));
    // The link was made from a's side and is removed from b's; either end must clear both.
    b->RemoveFriend(a->Number());
    EXPECT_FALSE(a->IsFriend(b->Number()));
    EXPECT_FALSE(b->IsFriend(a->Number()));
}

TEST_F(PointTest, ConversionKeepsNumberNameChildrenAndPlace) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(200, 100);
    auto* s = Make<TSegment>(a->Number(), b->Number(), true);
    const auto n = a->Number();
    // Index, count and name counter are noted beforehand because a conversion must not look like a
    // new object: it keeps the slot and uses up no point name.
    const int index = drawing.IndexOfNumber(n);
    const int count = drawing.Count();
    const auto points = drawing.pointCounter;

    TBasePoint* fixed = drawing.ConvertToCoordPoint(n);
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->kind, 16);
    EXPECT_EQ(fixed->Number(), n);
    EXPECT_EQ(fixed->NameText(), "P4");
    EXPECT_EQ(drawing.pointCounter, points);
    EXPECT_EQ(drawing.IndexOfNumber(n), index);
    EXPECT_EQ(drawing.Count(), count);
    EXPECT_EQ(drawing.IndexOfNumber(30000), -1);
    EXPECT_NEAR(fixed->x, 100, 1e-9);
    EXPECT_TRUE(fixed->flags & OF_VISIBLE);
    EXPECT_TRUE(fixed->children.Contains(s->Number()));
    EXPECT_TRUE(drawing.At(4)->children.Contains(n)) << "follows the coordinate system";
    EXPECT_TRUE(drawing.CheckRelations());

    // The coordinate system moves: the point follows; then it is released again.
    Drag(drawing.At(0), 410, 300);
    EXPECT_NEAR(fixed->x, 110, 1e-9);
    EXPECT_NEAR(s->ax, 110, 1e-9);
    TBasePoint* base = drawing.ConvertToBasePoint(n);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->kind, 10);
    EXPECT_EQ(base->parents[0], 0);
    // Without this link the next move of the origin no longer reaches the point, which therefore
    // stays at 110.
    EXPECT_FALSE(drawing.At(4)->children.Contains(n));
    Drag(drawing.At(0), 400, 300);
    EXPECT_NEAR(base->x, 110, 1e-9);
}

TEST_F(PointTest, PointPicturesUseTheDocumentedRectangles) {
    TRecordingDC dc;
    ctx.output.dc = &dc;
    settings.pointSize = 4;
    struct Case {
        std::int16_t style;
        const char* op;
        std::vector<int> box;
    };
    // With pointSize 4 the centre (100.4, 50.3) counts as (100, 50). Style 0 reaches 4 left and 5
    // right of it, the other styles 3 and 4.
    const Case cases[] = {
        {0, "Ellipse", {96, 46, 105, 55}},
        {1, "Ellipse", {97, 47, 104, 54}},
        {2, "Rectangle", {97, 47, 104, 54}},
        {3, "Rectangle", {97, 47, 104, 54}},
    };
    for (const auto& c : cases) {
        TBasePoint* p = Point(100.4, 50.3);
        dc.calls.clear();
        p->style = c.style;
        p->Draw();
        ASSERT_EQ(dc.calls.size(), 1u) << c.style;
        EXPECT_EQ(dc.calls[0].op, c.op);
        EXPECT_EQ(dc.calls[0].args, c.box);
        // Styles 0 and 2 are filled, 1 and 3 are outlines only.
        EXPECT_EQ(dc.calls[0].brush.style, (c.style % 2 == 0) ? BS_SOLID : BS_NULL);
    }
    // dc is local to this test, so the context must let go of it before it is destroyed.
    ctx.output.dc = nullptr;
}

}  // namespace

/*
 * Checks segments and lines: how they are computed, hit, dragged, zoomed, undone and described.
 * Each test puts points into a new drawing, builds a line object from their numbers and reads the
 * result after an update. The fixed segment gets the closest look, because it also moves its end
 * points: Bind links them, and withdrawing or deleting the segment has to undo that link. Lengths
 * are held in pixels and angles in radians, and both are converted only for display.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "model/base_line.h"
#include "model/coord_point.h"
#include "model/fixed_angle_line.h"
#include "model/fixed_segment.h"
#include "model/line.h"
#include "model_fixture.h"

namespace {

struct LineTest : TModelFixture, ::testing::Test {};

// Range disk of the 800 × 600 window: centre (400, 300), radius √(400² + 300² + 1) ≈ 500.
TEST_F(LineTest, ExtendAnchorsTheLineInTheRangeDisk) {
    struct Case {
        TRealPoint a, b;
        bool defined, inRange;
        TRealPoint anchor;  // lies on the extended line
    };
    // The rows take the first point as anchor when it is in range, then the second, then the foot
    // of the perpendicular from the window centre. With y = 500 that foot is 200 from the centre
    // and in range; with y = 1200 it is 900 away, so the line is defined but out of range. Equal
    // points define no line.
    const Case cases[] = {
        {{100, 100}, {200, 100}, true, true, {100, 100}},
        {{2000, 300}, {300, 300}, true, true, {300, 300}},
        {{-2000, 500}, {-1000, 500}, true, true, {400, 500}},
        {{-2000, 1200}, {-1000, 1200}, true, false, {400, 1200}},
        {{150, 150}, {150, 150}, false, false, {150, 150}},
    };
    for (const auto& c : cases) {
        TBasePoint* a = Point(c.a.x, c.a.y);
        TBasePoint* b = Point(c.b.x, c.b.y);
        auto* line = Make<TLine>(a->Number(), b->Number(), true);
        EXPECT_EQ(line->IsDefined(), c.defined) << c.a.x;
        if (!c.defined) {
            continue;
        }
        EXPECT_EQ((line->flags & OF_IN_RANGE) != 0, c.inRange) << c.a.x;
        EXPECT_NEAR(DistanceToLine(line->A(), line->B(), c.anchor), 0, 1e-9);
        // Stretched to three radii on both sides of the anchor.
        EXPECT_NEAR(Distance(line->A(), line->B()), 6 * ctx.RangeRadius(), 1e-6);
    }
}

TEST_F(LineTest, SegmentWithEqualEndsStaysDefined) {
    TBasePoint* a = Point(150, 150);
    TBasePoint* b = Point(150, 150);
    auto* s = Make<TSegment>(a->Number(), b->Number(), true);
    EXPECT_TRUE(s->IsDefined());
    EXPECT_EQ(s->DistanceTo(150, 150), 10000) << "no point is within an empty segment";
}

TEST_F(LineTest, HitDistancesOfSegmentsAndLines) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(200, 100);
    auto* s = Make<TSegment>(a->Number(), b->Number(), true);
    auto* g = Make<TLine>(a->Number(), b->Number(), true);
    EXPECT_DOUBLE_EQ(s->DistanceTo(150, 103), 3);
    // The foot (250, 100) lies beyond the end at x = 200, so the segment reports a miss, while the
    // line through the same points is still hit at distance 3.
    EXPECT_DOUBLE_EQ(s->DistanceTo(250, 103), 10000);
    EXPECT_DOUBLE_EQ(g->DistanceTo(250, 103), 3);
    EXPECT_DOUBLE_EQ(g->hitDistance, 3);
}

TEST_F(LineTest, BaseLineMovesWithTheDragPositionKeepingItsDirection) {
    auto* g = Make<TBaseLine>(std::int16_t{100}, std::int16_t{100}, std::int16_t{200},
                              std::int16_t{150}, true);
    EXPECT_EQ(g->NameText(), "g3");
    Drag(g, 300, 300);
    EXPECT_NEAR(DistanceToLine(g->A(), g->B(), {300, 300}), 0, 1e-9);
    // The direction (100, 50) is kept, so the moved line also runs through (300 + 100, 300 + 50).
    EXPECT_NEAR(DistanceToLine(g->A(), g->B(), {400, 350}), 0, 1e-9);
}

TEST_F(LineTest, FixedSegmentBetweenFreePointsPullsTheOtherAlong) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(200, 100);
    auto* s = Make<TFixedSegment>(b->Number(), a->Number(), 100.0, true);
    // Bind is a separate step after the segment has joined the drawing; it makes the two free
    // points friends, so that either can pull the other.
    s->Bind();
    EXPECT_EQ(s->parents[0], a->Number()) << "the smaller number first";
    EXPECT_TRUE(a->IsFriend(b->Number()));
    EXPECT_TRUE(b->IsFriend(a->Number()));
    Drag(a, 100, 200);
    EXPECT_NEAR(Distance(a->Position(), b->Position()), 100, 1e-9);
    // Seen from a at (100, 200), b at (200, 100) lies in the direction (1, -1), 141.4 away. It is
    // drawn in along that direction to a distance of 100, which gives x = 100 + 70.7.
    EXPECT_NEAR(b->x, 100 + 100 / std::sqrt(2.0), 1e-9);
    EXPECT_TRUE(s->IsDefined());
    EXPECT_EQ(b->parents[0], 0) << "the pull-along binding lasts one update";
    EXPECT_FALSE(a->children.Contains(b->Number()));
    // Pulling now works the other way round. This needs the parent link of the first drag to be
    // gone, or the two points would depend on each other in a circle.
    Drag(b, 300, 200);
    EXPECT_NEAR(Distance(a->Position(), b->Position()), 100, 1e-9);
    EXPECT_EQ(a->parents[0], 0);
    // With b at (300, 200) and a at (100, 200) the pull is horizontal, so a moves along x and
    // keeps its y.
    EXPECT_NEAR(a->y, 200, 1e-9);
}

TEST_F(LineTest, FixedSegmentToAConstructedPointMakesTheBasePointDependOnIt) {
    auto* c = Make<TCoordPoint>(1.0, 0.0, true);
    TBasePoint* p = Point(c->x + 50, c->y);
    auto* s = Make<TFixedSegment>(c->Number(), p->Number(), 50.0, true);
    s->Bind();
    // A constructed point cannot be pulled, so the dependence is one-way and lasting: c becomes a
    // parent of p, with no friendship between them.
    EXPECT_EQ(p->parents[0], c->Number());
    EXPECT_FALSE(p->IsFriend(c->Number()));
    // Moving the coordinate system moves c; p follows at the fixed distance.
    Drag(drawing.At(0), 400, 250);
    EXPECT_NEAR(Distance(c->Position(), p->Position()), 50, 1e-9);
    EXPECT_TRUE(s->IsDefined());
    // The drag target is far off, but p can only turn around c at the fixed distance.
    Drag(p, 0, 0);
    EXPECT_NEAR(Distance(c->Position(), p->Position()), 50, 1e-9);
}

TEST_F(LineTest, WithdrawnFixedSegmentReleasesItsPointsAndReinstatingBindsThemAgain) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(200, 100);
    auto* s = Make<TFixedSegment>(a->Number(), b->Number(), 100.0, true);
    s->Bind();
    ASSERT_TRUE(drawing.Undo());
    EXPECT_FALSE(a->IsFriend(b->Number()));
    Drag(a, 100, 300);
    EXPECT_DOUBLE_EQ(b->y, 100) << "no longer pulled";
    // The points are now about 223.6 apart, so reinstating the segment has to restore the link and
    // also pull them back to 100.
    ASSERT_TRUE(drawing.Redo());
    EXPECT_TRUE(a->IsFriend(b->Number()));
    EXPECT_TRUE(s->IsDefined());
    EXPECT_NEAR(Distance(a->Position(), b->Position()), 100, 1e-9);
}

TEST_F(LineTest, DeletedFixedSegmentLeavesNoTraceInItsPoints) {
    auto* c = Make<TCoordPoint>(1.0, 0.0, true);
    TBasePoint* p = Point(c->x + 50, c->y);
    auto* s = Make<TFixedSegment>(c->Number(), p->Number(), 50.0, true);
    s->Bind();
    drawing.DeleteWithDependants(s->Number());
    // Both ends of the link must go: the parent entry in p and the child entry in c. If just one
    // were left, the relations would no longer match.
    EXPECT_EQ(p->parents[0], 0);
    EXPECT_FALSE(c->children.Contains(p->Number()));
    EXPECT_TRUE(drawing.CheckRelations());
}

TEST_F(LineTest, ZoomScalesTheStoredLengthOfFixedSegments) {
    TBasePoint* a = Point(300, 300);
    TBasePoint* b = Point(400, 300);
    auto* s = Make<TFixedSegment>(a->Number(), b->Number(), 100.0, true);
    s->Bind();
    drawing.ZoomAbout(400, 300, 1.5);
    // b is the zoom centre and stays, while a moves from 300 to 400 - 1.5 * 100 = 250. The stored
    // length must grow to 150 as well, or it would no longer fit the distance between the points.
    EXPECT_DOUBLE_EQ(s->length, 150);
    EXPECT_NEAR(a->x, 250, 1e-9);
    EXPECT_TRUE(s->IsDefined());
}

TEST_F(LineTest, FixedAngleLineTurnsClockwiseFromTheDirectionToP) {
    TBasePoint* p = Point(300, 300);
    TBasePoint* q = Point(400, 300);
    auto* along = Make<TFixedAngleLine>(p->Number(), q->Number(), 0.0, true);
    EXPECT_NEAR(DistanceToLine(along->A(), along->B(), {300, 300}), 0, 1e-9);
    EXPECT_NEAR(DistanceToLine(along->A(), along->B(), {400, 300}), 0, 1e-9);
    auto* across = Make<TFixedAngleLine>(p->Number(), q->Number(), std::numbers::pi / 2, true);
    // The line passes through the second parent q and is turned against the direction to p. A
    // quarter turn gives the vertical x = 400, which is 100 away from p.
    EXPECT_NEAR(DistanceToLine(across->A(), across->B(), {400, 200}), 0, 1e-9);
    EXPECT_NEAR(DistanceToLine(across->A(), across->B(), {300, 300}), 100, 1e-9);
    EXPECT_TRUE(across->SameParameter(std::numbers::pi / 2, ""));
    // Even a difference of 1e-9 counts as another parameter, so nearly equal angles are not taken
    // for the same line.
    EXPECT_FALSE(across->SameParameter(std::numbers::pi / 2 + 1e-9, ""));
}

TEST_F(LineTest, DescriptionsNameTheParentsAndTheLength) {
    TBasePoint* a = Point(300, 300);
    TBasePoint* b = Point(400, 300);
    auto* s = Make<TSegment>(a->Number(), b->Number(), true);
    // The length in the text comes from the stored 2.5 cm and not from the points, which are 100
    // pixels apart; Bind is not called here.
    auto* f = Make<TFixedSegment>(a->Number(), b->Number(), 2.5 * ctx.pixelsPerCm, true);
    auto* g = Make<TFixedAngleLine>(a->Number(), b->Number(), std::numbers::pi / 4, true);
    EXPECT_EQ(s->Describe(), "s1  ist die Strecke  [ P4 ; P5 ] ");
    EXPECT_EQ(f->Describe(), "s2  ist eine Strecke der festen Länge 2.5 cm zwischen P4 und P5");
    EXPECT_EQ(g->Describe(),
              "g3  ist eine Gerade im festen Winkel von  45° zur Geraden  ( P4 ; P5 )");
    EXPECT_EQ(a->Describe(), "P4  ist ein freier Basispunkt");
}

}  // namespace

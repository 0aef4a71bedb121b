/*
 * Tests circles and angles built on points of a small drawing: their size, range flag, hit
 * distance, drawing and behaviour under dragging. Tests create objects through the fixture, drag a
 * point or the object itself, and read the recomputed fields. Angles are in radians, and since y
 * grows downwards on the screen, points above the vertex are made by subtracting the sine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "model/angle.h"
#include "model/base_circle.h"
#include "model/circle.h"
#include "model/fixed_circle.h"
#include "model_fixture.h"

namespace {

struct CircleTest : TModelFixture, ::testing::Test {};

// The expected flags agree with a limit of 3r on the gap between the centre's distance from the
// window's middle and the radius. With r = 500, a centred circle passes at 1499 and fails at 1501.
// For a centre 2500 away, radius 1501 leaves a gap of 999 and passes, while 4000 and 1000 both
// leave 1500 and fail.
TEST_F(CircleTest, RangeOfACircleDependsOnWhereItsRimCanCrossTheWindow) {
    const double r = ctx.RangeRadius();  // ≈ 500 around (400, 300)
    struct Case {
        TRealPoint centre;
        double radius;
        bool inRange;
    };
    const Case cases[] = {
        {{400, 300}, 3 * r - 1, true},
        {{400, 300}, 3 * r + 1, false},
        {{400, 300 + 5 * r}, 5 * r, true},  // far centre, rim through the window
        {{400, 300 + 5 * r}, 5 * r - 2 * r + 1, true},
        {{400, 300 + 5 * r}, 8 * r, false},  // surrounds the window far away
        {{400, 300 + 5 * r}, 2 * r, false},
    };
    for (const auto& c : cases) {
        TBasePoint* m = Point(c.centre.x, c.centre.y);
        m->Translate(0, 0);  // evaluates its range flag
        // The rim point lies one radius to the right of the centre, so the circle through a point
        // and the one with a fixed radius have the same shape and must get the same flag.
        TBasePoint* t = Point(c.centre.x + c.radius, c.centre.y);
        auto* k = Make<TCircle>(m->Number(), t->Number(), true);
        EXPECT_TRUE(k->IsDefined());
        EXPECT_EQ((k->flags & OF_IN_RANGE) != 0, c.inRange) << c.centre.y << " " << c.radius;
        auto* f = Make<TFixedCircle>(m->Number(), c.radius, true);
        EXPECT_EQ((f->flags & OF_IN_RANGE) != 0, c.inRange) << c.centre.y << " " << c.radius;
    }
}

TEST_F(CircleTest, CircleThroughItsOwnCentreHasRadiusZeroAndIsDefined) {
    TBasePoint* m = Point(100, 100);
    auto* k = Make<TCircle>(m->Number(), m->Number(), true);
    EXPECT_TRUE(k->IsDefined());
    EXPECT_DOUBLE_EQ(k->radius, 0);
    EXPECT_EQ(k->NameText(), "k1");
}

TEST_F(CircleTest, CirclesFollowTheirPoints) {
    TBasePoint* m = Point(300, 300);
    TBasePoint* t = Point(350, 300);
    auto* k = Make<TCircle>(m->Number(), t->Number(), true);
    auto* f = Make<TFixedCircle>(t->Number(), 20.0, true);
    // The dragged point is the rim of k and the centre of f: k grows to radius 100, while f moves
    // along and keeps its 20. The position (300, 195) is 105 from the centre of k, hence 5 from
    // its rim.
    Drag(t, 300, 400);
    EXPECT_DOUBLE_EQ(k->radius, 100);
    EXPECT_DOUBLE_EQ(f->ax, 300);
    EXPECT_DOUBLE_EQ(f->ay, 400);
    EXPECT_DOUBLE_EQ(f->radius, 20);
    EXPECT_DOUBLE_EQ(k->DistanceTo(300, 195), 5);
    EXPECT_TRUE(f->SameParameter(20 + 1e-11, ""));
    EXPECT_FALSE(f->SameParameter(20 + 1e-9, ""));
}

TEST_F(CircleTest, BaseCircleMovesByItsGrabOffset) {
    // The rim point is 30 and 40 away from the centre, which gives radius 50. With the offset (10,
    // -5), a mouse at (300, 300) puts the centre at (310, 295).
    auto* k = Make<TBaseCircle>(std::int16_t{200}, std::int16_t{200}, std::int16_t{230},
                                std::int16_t{240}, true);
    EXPECT_DOUBLE_EQ(k->radius, 50);
    k->bx = 10;  // centre minus mouse position at the press
    k->by = -5;
    Drag(k, 300, 300);
    EXPECT_DOUBLE_EQ(k->ax, 310);
    EXPECT_DOUBLE_EQ(k->ay, 295);
    EXPECT_DOUBLE_EQ(k->radius, 50);
}

struct AngleTest : TModelFixture, ::testing::Test {
    // Arms to the right and upwards (on the screen) around the vertex (300, 300).
    TBasePoint* right = nullptr;
    TBasePoint* vertex = nullptr;
    TBasePoint* up = nullptr;
    AngleTest() {
        right = Point(400, 300);
        vertex = Point(300, 300);
        up = Point(300 + 100 * std::cos(1.0), 300 - 100 * std::sin(1.0));
    }
};

TEST_F(AngleTest, OrientationSettingDecidesBetweenTheAngleAndItsComplement) {
    struct Case {
        bool orientation;
        bool counterClockwise;  // picked in counter-clockwise order
        double sweep;
    };
    const Case cases[] = {
        {true, true, 1.0},
        {true, false, 2 * std::numbers::pi - 1.0},
        {false, true, 1.0},
        {false, false, 1.0},
    };
    for (const auto& c : cases) {
        // Has to be set before the angle is made, because the new angle is checked straight away
        // without another update.
        settings.angleOrientation = c.orientation;
        auto* w = c.counterClockwise
                      ? Make<TAngle>(right->Number(), vertex->Number(), up->Number(), true)
                      : Make<TAngle>(up->Number(), vertex->Number(), right->Number(), true);
        ASSERT_TRUE(w->IsDefined());
        EXPECT_NEAR(w->endAngle - w->startAngle, c.sweep, 1e-9)
            << c.orientation << c.counterClockwise;
        EXPECT_EQ(w->swapped, !c.orientation && !c.counterClockwise);
        // The whole or-expression is the condition, so the start is 1.0 only for a clockwise pick
        // with orientation on. That angle runs from 1.0 the long way round, about 5.28; with
        // orientation off the arms are swapped instead and the angle starts at 0.
        EXPECT_NEAR(w->startAngle, c.counterClockwise || !c.orientation ? 0 : 1.0, 1e-9);
    }
}

TEST_F(AngleTest, ArmThroughTheVertexMakesTheAngleUndefined) {
    auto* w = Make<TAngle>(vertex->Number(), vertex->Number(), up->Number(), true);
    EXPECT_FALSE(w->IsDefined());
}

TEST_F(AngleTest, HitOnlyOnTheArcBetweenTheArms) {
    auto* w = Make<TAngle>(right->Number(), vertex->Number(), up->Number(), true);
    EXPECT_DOUBLE_EQ(w->arcRadius, 30);
    // DistanceTo takes whole pixels, so a point meant to lie on the arc can be off by a fraction;
    // the first check therefore asks for less than 1 and not for 0. A miss is reported as 10000.
    const auto at = [&](double phi, double rho) {
        return w->DistanceTo(static_cast<int>(std::lround(300 + rho * std::cos(phi))),
                             static_cast<int>(std::lround(300 - rho * std::sin(phi))));
    };
    EXPECT_LT(at(0.5, 30), 1);
    EXPECT_DOUBLE_EQ(at(1.5, 30), 10000) << "outside the sweep";
    EXPECT_DOUBLE_EQ(at(0.5, 40), 10000) << "beyond the catch range";
}

TEST_F(AngleTest, RightAngleIsDrawnAsASquareMarkOtherwiseAsAnArc) {
    TRecordingDC dc;
    // Making the angle already draws it, so the recorder must be in place first.
    ctx.output.dc = &dc;
    auto* w = Make<TAngle>(right->Number(), vertex->Number(), up->Number(), true);
    ASSERT_EQ(dc.Only("Arc").size(), 1u);
    // The first four numbers are the box around the arc, 300 plus and minus the radius 30; then
    // come the points that give the start and end directions.
    EXPECT_EQ(dc.Only("Arc")[0].args, (std::vector<int>{270, 270, 330, 330, 400, 300,
                                                        DeviceCoord(up->x), DeviceCoord(up->y)}));
    dc.calls.clear();
    // Within half a degree of a right angle: the mark.
    const double phi = std::numbers::pi / 2 + 0.004;
    Drag(up, static_cast<int>(std::lround(300 + 100 * std::cos(phi))),
         static_cast<int>(std::lround(300 - 100 * std::sin(phi))));
    ASSERT_NEAR(w->endAngle - w->startAngle, std::numbers::pi / 2, settings.angleTolerance);
    const auto marks = dc.Only("Polyline");
    ASSERT_FALSE(marks.empty());
    // The mark runs through (330, 270), the corner of a square with side 30 at the vertex,
    // starting on the right arm.
    EXPECT_EQ(marks.back().args[0], 330);
    EXPECT_EQ(marks.back().args[1], 300);
    EXPECT_EQ(marks.back().args[2], 330);
    EXPECT_EQ(marks.back().args[3], 270);
    // The recorder is local to this test, while ctx belongs to the fixture and lives longer.
    ctx.output.dc = nullptr;
}

TEST_F(AngleTest, DraggingTheArcChangesItsRadius) {
    auto* w = Make<TAngle>(right->Number(), vertex->Number(), up->Number(), true);
    // The drag position is 50 to the right of the vertex, which becomes the radius; zooming by 2
    // doubles it to 100.
    drawing.dragX = 350;
    drawing.dragY = 300;
    w->DragArc();
    EXPECT_DOUBLE_EQ(w->arcRadius, 50);
    drawing.ZoomAbout(300, 300, 2);
    EXPECT_DOUBLE_EQ(w->arcRadius, 100);
    // The names start at P4 because the coordinate system in the fixture's drawing has already
    // used up three point names.
    EXPECT_EQ(w->Describe(), "w1  ist der Winkel  ( P4 ; P5 ; P6 )");
}

}  // namespace

/*
 * Tests the coordinate system that stands at the front of a drawing: origin, two axes and two unit
 * points, each found by its fixed index. Drags of the origin or a unit point must reach the axes,
 * the unit vectors and the coordinate points hanging on them.
 */
#include <gtest/gtest.h>

#include "model/axis.h"
#include "model/coord_point.h"
#include "model/origin.h"
#include "model/unit_point.h"
#include "model_fixture.h"

namespace {

struct CoordSystemTest : TModelFixture, ::testing::Test {
    TOrigin& O() { return *dynamic_cast<TOrigin*>(drawing.At(0)); }
    // Counts from 1, so Unit(1) is object 3 and Unit(2) object 4, right after the axes at 1 and 2.
    TUnitPoint& Unit(int i) { return *dynamic_cast<TUnitPoint*>(drawing.At(2 + i)); }
};

TEST_F(CoordSystemTest, TheFiveObjectsAndTheirRelations) {
    const double cm = ctx.pixelsPerCm;
    EXPECT_DOUBLE_EQ(O().e1x, cm);
    EXPECT_DOUBLE_EQ(O().e2y, -cm);
    EXPECT_EQ(drawing.At(1)->parents[0], O().Number());
    EXPECT_EQ(Unit(1).parents[0], drawing.At(1)->Number());
    EXPECT_EQ(Unit(2).parents[0], drawing.At(2)->Number());
    EXPECT_EQ(Unit(1).axisIndex, 1);
    EXPECT_EQ(Unit(2).axisIndex, 2);
    EXPECT_NEAR(Unit(1).x, 400 + cm, 1e-9);
    EXPECT_NEAR(Unit(2).y, 300 - cm, 1e-9);
    EXPECT_FALSE(Unit(1).IsDisplayable());
    EXPECT_EQ(drawing.pointCounter, 4);
    EXPECT_EQ(drawing.lineCounter, 3);
    EXPECT_EQ(drawing.At(2)->Describe(), "ya  ist die y-Achse des Koordinatensystems");
}

TEST_F(CoordSystemTest, DraggingTheXUnitScalesBothUnitsAndTheYUnitOnlyItself) {
    auto* p = Make<TCoordPoint>(1.0, 1.0, true);
    // The 10 pixels off the axis are dropped: from the origin at (400, 300) only 76 to the right
    // counts.
    Drag(&Unit(1), 476, 310);  // about twice the unit, off the axis
    EXPECT_NEAR(O().e1x, 76, 1e-9);
    EXPECT_NEAR(O().e2y, -O().e1x, 1e-9) << "isotropic";
    EXPECT_NEAR(O().e1y, 0, 1e-9);
    Drag(&Unit(2), 405, 200);
    EXPECT_NEAR(O().e2y, -100, 1e-9);
    EXPECT_NEAR(O().e2x, 0, 1e-9);
    EXPECT_NEAR(O().e1x, 76, 1e-9);
    // The coordinate point follows every change of the system.
    EXPECT_NEAR(p->x, 400 + O().e1x, 1e-9);
    EXPECT_NEAR(p->y, 200, 1e-9);
}

TEST_F(CoordSystemTest, MovingTheOriginMovesEverythingThatHangsOnIt) {
    auto* p = Make<TCoordPoint>(2.0, -1.0, true);
    Drag(&O(), 450, 320);
    const auto* xAxis = dynamic_cast<TAxis*>(drawing.At(1));
    EXPECT_NEAR(DistanceToLine(xAxis->A(), xAxis->B(), {0, 320}), 0, 1e-9);
    EXPECT_NEAR(Unit(1).x, 450 + ctx.pixelsPerCm, 1e-9);
    EXPECT_NEAR(p->x, 450 + 2 * ctx.pixelsPerCm, 1e-9);
    // The coordinate is -1 and screen y grows downwards, so the point lies one unit below the
    // origin.
    EXPECT_NEAR(p->y, 320 + ctx.pixelsPerCm, 1e-9);
}

TEST_F(CoordSystemTest, CreatingASystemInAnOldDrawingPutsItInFront) {
    TDrawing old(ctx);
    auto* a = old.Add(std::make_unique<TBasePoint>(old, 10.0, 10.0, true));
    old.CreateCoordinateSystem(400, 300, 0, true);
    ASSERT_EQ(old.Count(), 6);
    EXPECT_EQ(old.At(0)->kind, 20);
    EXPECT_EQ(old.At(5), a);
    EXPECT_EQ(old.activeEnd, 5);
    old.CreateCoordinateSystem(0, 0, 0, true);
    EXPECT_EQ(old.Count(), 6) << "an existing system stays";
    // Undo may refuse or succeed, but a successful one must not take activeEnd below 4, the index
    // of the system's last object.
    EXPECT_FALSE(old.Undo() && old.activeEnd < 4);
}

}  // namespace

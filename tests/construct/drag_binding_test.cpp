/*
 * Drives the mouse and command handling through the modes fixture and checks what is dragged and
 * which points may be bound to which lines. Each test places objects at known pixels, sends
 * commands and clicks, then reads coordinates, parents and the numbers of the message boxes.
 * Scripted dialogs answer the choice lists. Command 152 binds a point to a line, 153 releases it,
 * and 242 to 244 switch between free and fixed points.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/angle.h"
#include "model/base_circle.h"
#include "model/base_line.h"
#include "model/coord_point.h"
#include "model/distance_measure.h"
#include "model/fixed_segment.h"
#include "model/kinds.h"
#include "model/line.h"
#include "model/midpoint.h"
#include "model/origin.h"
#include "model/segment.h"
#include "scripted_dialogs.h"

namespace {

class DragBindingTest : public ::testing::Test, public TModesFixture {
  protected:
    // The drawing takes ownership; the pointer given back stays usable while the drawing holds the
    // object. The constructors used here end with a bool, which is passed as true.
    template <class T, class... Args>
    T* Make(Args... args) {
        return Drawing().Add(std::make_unique<T>(Drawing(), args..., true));
    }
    // Presses on the text of the measure; gives back where.
    TPoint PressOnText(const TDistanceMeasure& measure) {
        const TRealPoint at = measure.TextCentre();
        // The text centre is cut to whole pixels, so positions derived from it can be off by up to
        // one pixel. The tests allow a tolerance of 1.
        const TPoint p{static_cast<int>(at.x), static_cast<int>(at.y)};
        Move(p.x, p.y);
        Press(p.x, p.y);
        return p;
    }
    void Drag(int fromX, int fromY, int toX, int toY) {
        Move(fromX, fromY);
        Press(fromX, fromY);
        Move(toX, toY);
        Release(toX, toY);
    }
};

TEST_F(DragBindingTest, PointsOnTopOfEachOtherAskWhenPickedButDragTheNewer) {
    TBasePoint* older = Point(200, 200);
    TBasePoint* newer = Point(200, 200);
    core.Command(122);
    // The scripted -1 cancels the choice list, so the click below picks nothing.
    dialogs.choices.push_back(-1);
    Click(200, 200);
    ASSERT_EQ(dialogs.offered.size(), 1u);
    EXPECT_EQ(dialogs.offered[0], (std::vector<std::int16_t>{newer->Number(), older->Number()}));
    EXPECT_EQ(modes.picks.done, 0);
    core.Escape();

    // In idle mode the same spot does not ask. The newer point is taken, and the count of offered
    // lists stays at 1.
    Drag(200, 200, 250, 220);
    EXPECT_DOUBLE_EQ(newer->x, 250);
    EXPECT_DOUBLE_EQ(older->x, 200);
    EXPECT_EQ(dialogs.offered.size(), 1u);
}

TEST_F(DragBindingTest, ThePointOnABaseLineIsDraggedNotTheLine) {
    TBaseLine* line =
        Make<TBaseLine>(std::int16_t{100}, std::int16_t{300}, std::int16_t{500}, std::int16_t{300});
    TBasePoint* p = Point(300, 300);
    Drag(300, 300, 300, 350);
    EXPECT_DOUBLE_EQ(p->y, 350);
    EXPECT_DOUBLE_EQ(line->ay, 300);

    // Away from the point the line itself moves.
    Drag(450, 300, 450, 320);
    EXPECT_DOUBLE_EQ(line->ay, 320);
}

TEST_F(DragBindingTest, ABaseCircleMovesWithoutJumping) {
    auto* circle = Make<TBaseCircle>(std::int16_t{300}, std::int16_t{300}, std::int16_t{360},
                                     std::int16_t{300});
    // The circle has its centre at (300, 300) and is gripped at its rim. It moves by the mouse
    // offset of (10, 10); setting the centre to the mouse position would make it jump to (370,
    // 310).
    Drag(360, 300, 370, 310);
    EXPECT_DOUBLE_EQ(circle->ax, 310);
    EXPECT_DOUBLE_EQ(circle->ay, 310);
    EXPECT_DOUBLE_EQ(circle->radius, 60);
}

TEST_F(DragBindingTest, AMeasureIsMovedInModeOneAndKeepsItsPlace) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(300, 100);
    auto* measure = Make<TDistanceMeasure>(a->Number(), b->Number());
    const TRealPoint at = measure->TextCentre();
    const auto [x, y] = PressOnText(*measure);
    EXPECT_EQ(Mode(), 1);
    EXPECT_EQ(host.cursor, TCursorShape::Hand);
    Move(x + 30, y + 40);
    Release(x + 30, y + 40);
    EXPECT_EQ(Mode(), 0);
    EXPECT_NEAR(measure->TextCentre().x, at.x + 30, 1);
    EXPECT_NEAR(measure->TextCentre().y, at.y + 40, 1);
    EXPECT_DOUBLE_EQ(a->x, 100);
}

TEST_F(DragBindingTest, EscapeOrARightClickWhileAMeasureIsDraggedEndsItsDrag) {
    // Each round builds its own points and deletes them at the end, so the second round finds the
    // same places empty.
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape);
        TBasePoint* a = Point(100, 100);
        TBasePoint* b = Point(300, 100);
        auto* measure = Make<TDistanceMeasure>(a->Number(), b->Number());
        const auto [x, y] = PressOnText(*measure);
        ASSERT_EQ(Mode(), 1);
        Move(x + 20, y + 30);
        if (escape) {
            core.Escape();
        } else {
            core.RightDown({x + 20, y + 30, 0});
        }
        // The button is still down when the drag is ended from elsewhere. The late release must
        // not bring the drag or its flag back.
        Release(x + 20, y + 30);
        EXPECT_EQ(Mode(), 0);
        EXPECT_FALSE(measure->flags & OF_DRAGGING);
        // The measure follows its points again.
        Drag(100, 100, 60, 100);
        // Point a now lies at x = 60 and b at 300, so a measure that follows its points reads 240.
        EXPECT_DOUBLE_EQ(measure->value, 240);
        Drawing().DeleteWithDependants(a->Number());
        Drawing().DeleteWithDependants(b->Number());
    }
}

TEST_F(DragBindingTest, AnAngleArcFollowsTheMouse) {
    TBasePoint* a = Point(100, 100);
    // The second argument is the vertex. The press at (121, 121) meets the arc, and the arc radius
    // becomes the distance from the vertex to the mouse, about 70.7 at (150, 150).
    auto* angle = Make<TAngle>(Point(100, 300)->Number(), a->Number(), Point(300, 100)->Number());
    Drag(121, 121, 150, 150);
    EXPECT_NEAR(angle->arcRadius, std::hypot(50, 50), 1e-9);
    EXPECT_DOUBLE_EQ(a->x, 100);
}

TEST_F(DragBindingTest, BindingRefusesRelatedLinesAndFixedLengthEnds) {
    TBasePoint* p = Point(100, 100);
    TBasePoint* q = Point(300, 300);
    Make<TLine>(p->Number(), q->Number());
    core.Command(152);
    Click(100, 100);
    // The line through p and q passes through (200, 200). It depends on p, so binding p to it
    // would make each depend on the other.
    Click(200, 200);
    EXPECT_EQ(BoxTexts(), std::vector<int>{536});
    EXPECT_EQ(p->parents[0], 0);

    TBasePoint* a = Point(100, 500);
    TBasePoint* free = Point(200, 500);
    TLine* other = Make<TLine>(Point(400, 0)->Number(), Point(400, 100)->Number());
    auto* mid = Drawing().Add(
        std::make_unique<TMidpoint>(Drawing(), a->Number(), Point(300, 450)->Number(), true));
    Make<TFixedSegment>(mid->Number(), free->Number(), 100.0)->Bind();
    (void)other;
    // The fixed length has made the midpoint a parent of the free end. This is the precondition
    // for the second refusal, which has its own message, 571.
    ASSERT_TRUE(free->Parent(0) != nullptr && IsPointKind(free->Parent(0)->kind));
    core.Command(152);
    // The click uses the current place of the point, as the fixed length may have moved it from
    // (200, 500).
    Click(static_cast<int>(free->x), static_cast<int>(free->y));
    Click(400, 50);
    EXPECT_EQ(BoxTexts(), (std::vector<int>{536, 571}));
}

TEST_F(DragBindingTest, ABoundPointMovesToItsNewLineAndStaysWhenReleased) {
    TLine* first = Make<TLine>(Point(0, 200)->Number(), Point(50, 200)->Number());
    TLine* second = Make<TLine>(Point(600, 0)->Number(), Point(600, 50)->Number());
    TBasePoint* p = Point(300, 250);
    core.Command(152);
    Click(300, 250);
    // The line runs on beyond its two points, so the bound point drops straight down to (300, 200)
    // and is picked there below.
    Click(25, 200);
    EXPECT_TRUE(p->HasParent(first->Number()));
    EXPECT_DOUBLE_EQ(p->y, 200);
    core.Command(152);
    Click(300, 200);
    Click(600, 25);
    // Binding to another line must drop the former parent, or the point would hang on two lines at
    // once.
    EXPECT_FALSE(p->HasParent(first->Number()));
    EXPECT_TRUE(p->HasParent(second->Number()));
    EXPECT_DOUBLE_EQ(p->x, 600);
    // The place is kept before the release, to show that the point loses its parent but does not
    // move.
    const double y = p->y;
    core.Command(153);
    Click(600, static_cast<int>(y));
    EXPECT_EQ(p->parents[0], 0);
    EXPECT_DOUBLE_EQ(p->x, 600);
    EXPECT_DOUBLE_EQ(p->y, y);

    // A point made on a line is bound to it.
    core.Command(109);
    Click(25, 200);
    EXPECT_TRUE(Last()->HasParent(first->Number()));
}

TEST_F(DragBindingTest, FixingAndMovingToAGridPoint) {
    const double unit = document.Context().pixelsPerCm;
    // The point lies 1.4 units right of (400, 300) and 2.6 above it, as pixel rows count
    // downwards. The nearest grid point is therefore (1, 3).
    TBasePoint* p = Point(400 + 1.4 * unit, 300 - 2.6 * unit);
    const std::int16_t n = p->Number();
    core.Command(244);
    Click(static_cast<int>(p->x), static_cast<int>(p->y));
    // The conversion puts an object of another class in place of the old one but keeps its number.
    // After each command the object is looked up by number, since the former pointer no longer
    // stands for it.
    auto* fixed = dynamic_cast<TCoordPoint*>(Drawing().ObjectByNumber(n));
    ASSERT_NE(fixed, nullptr);
    EXPECT_DOUBLE_EQ(fixed->fixedX, 1);
    EXPECT_DOUBLE_EQ(fixed->fixedY, 3);
    core.Command(243);
    Click(static_cast<int>(fixed->x), static_cast<int>(fixed->y));
    ASSERT_NE(Drawing().ObjectByNumber(n), nullptr);
    EXPECT_EQ(Drawing().ObjectByNumber(n)->kind, kBasePoint);
    core.Command(242);
    const auto* again = dynamic_cast<const TBasePoint*>(Drawing().ObjectByNumber(n));
    Click(static_cast<int>(again->x), static_cast<int>(again->y));
    EXPECT_EQ(Drawing().ObjectByNumber(n)->kind, kCoordPoint);
}

}  // namespace

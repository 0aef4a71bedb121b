/*
 * Checks points that are computed from other objects: midpoints, mirror images and intersections
 * of lines and circles. The tests compare coordinates worked out by hand, then move a parent and
 * look at the same objects again, so both the first computation and the later updates are covered.
 * An intersection of a circle yields one point, and a second object built on that point's number
 * stands for the other crossing. Several tests therefore follow the pair together: which of the
 * two exists, which is shown, and whether they keep their places.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/circle.h"
#include "model/circle_intersection.h"
#include "model/fixed_circle.h"
#include "model/line.h"
#include "model/line_intersection.h"
#include "model/midpoint.h"
#include "model/reflected_point.h"
#include "model/second_intersection.h"
#include "model_fixture.h"

namespace {

struct DerivedPoints : TModelFixture, ::testing::Test {
    // The expectations do not abort, so an undefined point still reports its coordinates next to
    // the failed state.
    void ExpectAt(const TBasePoint* p, double x, double y) {
        EXPECT_TRUE(p->IsDefined());
        EXPECT_NEAR(p->x, x, 1e-9);
        EXPECT_NEAR(p->y, y, 1e-9);
    }
};

TEST_F(DerivedPoints, MidpointAndReflections) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(200, 160);
    ExpectAt(Make<TMidpoint>(a->Number(), b->Number(), true), 150, 130);
    // Naming one point twice is valid here and gives the point itself, whereas a perpendicular
    // bisector of a point with itself is undefined.
    ExpectAt(Make<TMidpoint>(a->Number(), a->Number(), true), 100, 100);
    // With a point as second parent the image is 2b - a: 2 * 200 - 100 = 300 and 2 * 160 - 100 =
    // 220. Further down the same class takes a line as its second parent.
    ExpectAt(Make<TReflectedPoint>(a->Number(), b->Number(), true), 300, 220);
    // In the line through (0, 300) and (800, 300).
    TBasePoint* l1 = Point(0, 300);
    TBasePoint* l2 = Point(800, 300);
    TLine* line = Make<TLine>(l1->Number(), l2->Number(), true);
    TReflectedPoint* image = Make<TReflectedPoint>(a->Number(), line->Number(), true);
    // The distance to the line y = 300 is 200, so y = 100 goes to 500 while x stays.
    ExpectAt(image, 100, 500);
    EXPECT_EQ(image->Describe(), image->NameText() + "  ist Bildpunkt von " + a->NameText() +
                                     " bei der Achsenspiegelung an " + line->NameText());
    EXPECT_EQ(image->style, 0);
}

TEST_F(DerivedPoints, ReflectionInAPointThatIsOnlyDefinedStaysUndefined) {
    TBasePoint* p = Point(100, 100);
    TBasePoint* m = Point(120, 100);
    // The flags are overwritten before the image is built, so its very first computation already
    // meets this state of m.
    m->flags = 0x2000;
    auto* image = Make<TReflectedPoint>(p->Number(), m->Number(), true);
    EXPECT_FALSE(image->IsDefined());
    m->flags = 0x3200;
    // Writing flags directly notifies nobody, so the image has to be recomputed by hand. It then
    // lands at 2 * 120 - 100 = 140.
    image->Recompute();
    ExpectAt(image, 140, 100);
}

TEST_F(DerivedPoints, LineIntersectionCountsOnlyOnSegments) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(200, 100);
    TBasePoint* c = Point(300, 50);
    TBasePoint* d = Point(300, 150);
    TBasePoint* e = Point(150, 50);
    TBasePoint* f = Point(150, 150);
    TSegment* ab = Make<TSegment>(a->Number(), b->Number(), true);
    TSegment* cd = Make<TSegment>(c->Number(), d->Number(), true);
    TLine* lineCd = Make<TLine>(c->Number(), d->Number(), true);
    TLine* lineEf = Make<TLine>(e->Number(), f->Number(), true);
    struct Case {
        const TGeoObject* l1;
        const TGeoObject* l2;
        bool defined;
    } cases[] = {
        {ab, cd, false},      // the segments meet only on their extensions
        {ab, lineCd, false},  // the line crosses the extension of the segment
        {lineCd, ab, false},
        {ab, lineEf, true},  // the line crosses the segment
    };
    for (const auto& c2 : cases) {
        auto* x = Make<TLineIntersection>(c2.l1->Number(), c2.l2->Number(), true);
        EXPECT_EQ(x->IsDefined(), c2.defined) << c2.l1->NameText() << " " << c2.l2->NameText();
    }
    ExpectAt(Make<TLineIntersection>(ab->Number(), lineEf->Number(), true), 150, 100);
}

TEST_F(DerivedPoints, TangentLineGivesOnePoint) {
    TBasePoint* centre = Point(400, 300);
    TFixedCircle* k = Make<TFixedCircle>(centre->Number(), 50.0, true);
    TBasePoint* a = Point(300, 250);
    TBasePoint* b = Point(500, 250);
    TLine* tangent = Make<TLine>(a->Number(), b->Number(), true);
    // The line y = 250 is exactly one radius, 50, away from the centre at y = 300, so both
    // crossings fall together and the second object has nothing left to represent.
    auto* touch = Make<TCircleIntersection>(tangent->Number(), k->Number(), true);
    ExpectAt(touch, 400, 250);
    auto* second = Make<TSecondIntersection>(touch->Number(), true);
    EXPECT_FALSE(second->IsDefined());
}

TEST_F(DerivedPoints, SegmentAndCircleCountOnlyOnTheSegment) {
    TBasePoint* centre = Point(400, 300);
    TFixedCircle* k = Make<TFixedCircle>(centre->Number(), 50.0, true);
    // From inside the circle to the right, beyond the rim: only the right crossing counts.
    TBasePoint* a = Point(400, 300);
    TBasePoint* b = Point(500, 300);
    TSegment* s = Make<TSegment>(a->Number(), b->Number(), true);
    auto* x = Make<TCircleIntersection>(s->Number(), k->Number(), true);
    auto* second = Make<TSecondIntersection>(x->Number(), true);
    // The full line would cross at x = 350 and x = 450, but the segment covers only 400 to 500.
    // Adding the two states leaves open which of the objects holds the valid crossing.
    const int counted = x->IsDefined() + second->IsDefined();
    EXPECT_EQ(counted, 1);
    // The cast gives both branches of the conditional a common type; the two classes are otherwise
    // unrelated pointers to it.
    const TBasePoint* found = x->IsDefined() ? static_cast<TBasePoint*>(x) : second;
    EXPECT_NEAR(found->x, 450, 1e-9);
}

TEST_F(DerivedPoints, CirclesThroughACommonPointGiveTheOtherIntersection) {
    TBasePoint* c1 = Point(300, 300);
    TBasePoint* c2 = Point(500, 300);
    TBasePoint* common = Point(400, 200);
    TCircle* k1 = Make<TCircle>(c1->Number(), common->Number(), true);
    TCircle* k2 = Make<TCircle>(c2->Number(), common->Number(), true);
    // The known point must be recognised whichever circle is named first.
    for (bool swapOrder : {false, true}) {
        auto* x = Make<TCircleIntersection>(swapOrder ? k1->Number() : k2->Number(),
                                            swapOrder ? k2->Number() : k1->Number(), true);
        EXPECT_EQ(x->parents[2], common->Number());
        // Both centres lie on y = 300, so the other crossing is the mirror image of (400, 200) in
        // that line. After the drag to y = 180 it is 420.
        ExpectAt(x, 400, 400);
        auto* second = Make<TSecondIntersection>(x->Number(), true);
        EXPECT_TRUE(second->IsDefined());
        EXPECT_FALSE(second->IsShown()) << "the known point is never shown twice";
        Drag(common, 400, 180);
        EXPECT_NEAR(x->y, 420, 1e-9);
        EXPECT_FALSE(second->IsShown());
        // Puts the shared point back, because the next pass expects (400, 400) again.
        Drag(common, 400, 200);
    }
}

TEST_F(DerivedPoints, SeparatingCirclesComeBackWithTheSameAssignment) {
    TBasePoint* c1 = Point(300, 300);
    TBasePoint* c2 = Point(400, 300);
    TFixedCircle* k1 = Make<TFixedCircle>(c1->Number(), 80.0, true);
    TFixedCircle* k2 = Make<TFixedCircle>(c2->Number(), 80.0, true);
    auto* first = Make<TCircleIntersection>(k1->Number(), k2->Number(), true);
    auto* second = Make<TSecondIntersection>(first->Number(), true);
    // The crossings are at 300 ± sqrt(80² - 50²), about 237.55 and 362.45. The test does not fix
    // which object gets which; it records the assignment and demands it back later.
    const double y1 = first->y;
    const double y2 = second->y;
    ASSERT_NE(y1, y2);
    // At a distance of 300 the radii, 160 together, no longer reach.
    Drag(c2, 600, 300);
    EXPECT_FALSE(first->IsDefined());
    EXPECT_FALSE(second->IsDefined());
    Drag(c2, 400, 300);
    ExpectAt(first, 350, y1);
    ExpectAt(second, 350, y2);
    EXPECT_TRUE(second->IsShown());
}

TEST_F(DerivedPoints, SecondPointFollowsScalingOfTheFirst) {
    TBasePoint* c1 = Point(300, 300);
    TBasePoint* c2 = Point(400, 300);
    TFixedCircle* k1 = Make<TFixedCircle>(c1->Number(), 80.0, true);
    TFixedCircle* k2 = Make<TFixedCircle>(c2->Number(), 80.0, true);
    auto* first = Make<TCircleIntersection>(k1->Number(), k2->Number(), true);
    auto* second = Make<TSecondIntersection>(first->Number(), true);
    const double y2 = second->y;
    drawing.ZoomAbout(350, 300, 2);
    EXPECT_NEAR(second->x, 350, 1e-9);
    // Zooming by 2 moves the centres to x = 250 and 450, and the radii must grow to 160 as well:
    // with 80 each the circles would not meet at a distance of 200. The offset from y = 300 then
    // doubles from about 62.45 to 124.9.
    EXPECT_NEAR(second->y, 300 + 2 * (y2 - 300), 1e-6);
}

TEST_F(DerivedPoints, Descriptions) {
    TBasePoint* c1 = Point(300, 300);
    TBasePoint* c2 = Point(400, 300);
    TFixedCircle* k1 = Make<TFixedCircle>(c1->Number(), 80.0, true);
    TFixedCircle* k2 = Make<TFixedCircle>(c2->Number(), 80.0, true);
    auto* first = Make<TCircleIntersection>(k1->Number(), k2->Number(), true);
    auto* second = Make<TSecondIntersection>(first->Number(), true);
    auto* mid = Make<TMidpoint>(c1->Number(), c2->Number(), true);
    // The names k1 and k2 are literal, so the circles have to be the first two named in this
    // drawing.
    EXPECT_EQ(first->Describe(), first->NameText() + "  ist ein Schnittpunkt der Kreise k1 und k2");
    EXPECT_EQ(second->Describe(),
              second->NameText() + "  ist der 2. Schnittpunkt der Kreise k1 und k2");
    EXPECT_EQ(mid->Describe(), mid->NameText() + "  ist der Mittelpunkt der Strecke [ " +
                                   c1->NameText() + " ; " + c2->NameText() + " ]");
}

}  // namespace

/*
 * Builds lines from points at known coordinates and checks where they run against values worked
 * out by hand. The tests pass object numbers, not pointers, to the constructors, and hand each
 * line that should exist to one shared check of position and direction. Constructions without a
 * unique direction must come out undefined, and one of them must recover after a drag. The last
 * test pins the German description texts, double spaces included.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/angle_bisector.h"
#include "model/geometry.h"
#include "model/line.h"
#include "model/parallel.h"
#include "model/perp_bisector.h"
#include "model/perpendicular.h"
#include "model_fixture.h"

namespace {

struct DerivedLines : TModelFixture, ::testing::Test {
    // The line passes through p, in direction d (up to sign and length).
    void ExpectThrough(const TSegment* l, TRealPoint p, TRealPoint d) {
        ASSERT_TRUE(l->IsDefined());
        EXPECT_LT(DistanceToLine(l->A(), l->B(), p), 1e-6);
        const TRealPoint e{l->bx - l->ax, l->by - l->ay};
        // The cross product is the product of both lengths and the sine of the angle between them,
        // so scaling the tolerance by the lengths limits the sine to 1e-6 for long and short lines
        // alike, and opposite directions also pass.
        EXPECT_NEAR(e.x * d.y - e.y * d.x, 0, 1e-6 * std::hypot(e.x, e.y) * std::hypot(d.x, d.y));
    }
};

TEST_F(DerivedLines, ConstructedLinesPassWhereTheyShould) {
    TBasePoint* a = Point(300, 300);
    TBasePoint* b = Point(400, 200);
    TBasePoint* c = Point(500, 300);
    TLine* ac = Make<TLine>(a->Number(), c->Number(), true);
    ExpectThrough(Make<TPerpBisector>(a->Number(), c->Number(), true), {400, 300}, {0, 1});
    ExpectThrough(Make<TPerpendicular>(b->Number(), ac->Number(), true), {400, 200}, {0, 1});
    ExpectThrough(Make<TParallel>(b->Number(), ac->Number(), true), {400, 200}, {1, 0});
    // Arms to (300, 300) and (500, 300) from the vertex (400, 200): the bisector is vertical.
    ExpectThrough(Make<TAngleBisector>(a->Number(), b->Number(), c->Number(), true), {400, 200},
                  {0, 1});
}

TEST_F(DerivedLines, PerpendicularFromAPointOnTheLine) {
    TBasePoint* a = Point(300, 300);
    TBasePoint* b = Point(500, 300);
    TBasePoint* on = Point(350, 300);
    TLine* ab = Make<TLine>(a->Number(), b->Number(), true);
    // The point is its own foot, so joining point and foot gives no direction; it has to come from
    // ab.
    ExpectThrough(Make<TPerpendicular>(on->Number(), ab->Number(), true), {350, 300}, {0, 1});
}

TEST_F(DerivedLines, DegenerateConstructionsAreUndefined) {
    TBasePoint* a = Point(300, 300);
    TBasePoint* v = Point(400, 300);
    TBasePoint* c = Point(500, 300);
    EXPECT_FALSE(Make<TAngleBisector>(a->Number(), v->Number(), c->Number(), true)->IsDefined())
        << "straight angle";
    EXPECT_FALSE(Make<TPerpBisector>(a->Number(), a->Number(), true)->IsDefined());
    TPerpBisector* bisector = Make<TPerpBisector>(a->Number(), c->Number(), true);
    // With c on a there is no joining line to be perpendicular to.
    Drag(c, 300, 300);
    EXPECT_FALSE(bisector->IsDefined());
    Drag(c, 300, 200);
    // The same object recovers: a (300, 300) and c (300, 200) have the midpoint (300, 250) and a
    // vertical join, hence a horizontal bisector.
    ExpectThrough(bisector, {300, 250}, {1, 0});
}

TEST_F(DerivedLines, Descriptions) {
    TBasePoint* a = Point(300, 300);
    TBasePoint* b = Point(400, 200);
    TLine* ab = Make<TLine>(a->Number(), b->Number(), true);
    TParallel* par = Make<TParallel>(b->Number(), ab->Number(), true);
    TPerpendicular* perp = Make<TPerpendicular>(b->Number(), ab->Number(), true);
    const std::string p = b->NameText();
    const std::string l = ab->NameText();
    EXPECT_EQ(par->Describe(), par->NameText() + "  ist die Parallele zu " + l + " durch " + p);
    EXPECT_EQ(perp->Describe(), perp->NameText() + "  ist das Lot von " + p + " auf  " + l);
}

}  // namespace

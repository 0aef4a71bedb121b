/*
 * Checks plane geometry: intersections, perpendiculars, parallel lines, direction angles, range
 * tests and rounding to device coordinates. Functions with output arguments start from marker
 * values, so a test can tell a computed result from an argument left alone. Degenerate input, such
 * as a line through two equal points, is expected to give a defined answer as well. Angles are
 * measured with y growing downwards, as on the screen.
 */
#include "model/geometry.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
// Comparing exactly with this point shows that a function left its output alone; no expected
// result comes near it.
constexpr TRealPoint untouched{-777, -777};

void ExpectNear(TRealPoint actual, TRealPoint expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

TIntersections Fresh() {
    // Both flags begin as true, so an expected false has to be written by the function under test.
    return {untouched, true, untouched, true};
}

TEST(CircleCircle, FirstPointLiesOnThePositiveSideOfTheCentreLine) {
    const double h = std::sqrt(75.0);
    TIntersections r = Fresh();
    CircleCircle({0, 0}, 10, {10, 0}, 10, r);
    ASSERT_TRUE(r.ok1 && r.ok2);
    ExpectNear(r.p1, {5, h});
    ExpectNear(r.p2, {5, -h});

    // Mostly vertical centre line: the radical line is taken through its y intercept.
    r = Fresh();
    // The direction (0, 1) between the centres, turned a quarter from x towards y, is (-1, 0), so
    // the first point has x = -h. Above, (1, 0) turns into (0, 1) and the first point has y = +h.
    CircleCircle({0, 0}, 10, {0, 10}, 10, r);
    ASSERT_TRUE(r.ok1 && r.ok2);
    ExpectNear(r.p1, {-h, 5});
    ExpectNear(r.p2, {h, 5});
}

TEST(CircleCircle, TouchingGivesOnePointAndConcentricNone) {
    TIntersections r = Fresh();
    CircleCircle({0, 0}, 5, {10, 0}, 5, r);
    EXPECT_TRUE(r.ok1);
    EXPECT_FALSE(r.ok2);
    ExpectNear(r.p1, {5, 0});
    EXPECT_EQ(r.p2, untouched);

    r = Fresh();
    // Equal circles share all their points, so no pair can be singled out and both flags must come
    // back false.
    CircleCircle({3, 4}, 5, {3, 4}, 5, r);
    EXPECT_FALSE(r.ok1);
    EXPECT_FALSE(r.ok2);

    r = Fresh();
    CircleCircle({0, 0}, 1, {10, 0}, 1, r);
    EXPECT_FALSE(r.ok1 || r.ok2);
    EXPECT_EQ(r.p1, untouched);
}

TEST(LineCircle, OrderTangencyAndDegenerateLine) {
    TIntersections r = Fresh();
    LineCircle({0, 0}, 5, {10, 0}, {-10, 0}, r);
    ASSERT_TRUE(r.ok1 && r.ok2);
    ExpectNear(r.p1, {5, 0});  // further from B towards A
    ExpectNear(r.p2, {-5, 0});

    r = Fresh();
    LineCircle({0, 0}, 5, {0, 5}, {1, 5}, r);
    EXPECT_TRUE(r.ok1);
    EXPECT_FALSE(r.ok2);
    ExpectNear(r.p1, {0, 5});
    EXPECT_EQ(r.p2, untouched);

    r = Fresh();
    LineCircle({0, 0}, 5, {0, 6}, {1, 6}, r);
    EXPECT_FALSE(r.ok1 || r.ok2);

    // A = B on the circle still is no line.
    r = Fresh();
    LineCircle({0, 0}, 5, {5, 0}, {5, 0}, r);
    EXPECT_FALSE(r.ok1 || r.ok2);
    EXPECT_EQ(r.p1, untouched);
}

TEST(Perpendicular, FootAndDistanceWithTheirFallbacks) {
    TRealPoint f = untouched;
    ASSERT_TRUE(FootOfPerpendicular({0, 0}, {10, 0}, {3, 4}, f));
    ExpectNear(f, {3, 0});
    f = untouched;
    EXPECT_FALSE(FootOfPerpendicular({2, 2}, {2, 2}, {3, 4}, f));
    EXPECT_EQ(f, untouched);

    EXPECT_DOUBLE_EQ(DistanceToLine({0, 0}, {10, 10}, {0, 10}), std::sqrt(50.0));
    EXPECT_DOUBLE_EQ(DistanceToLine({1, 1}, {1, 1}, {0, 10}), 10000);
    EXPECT_DOUBLE_EQ(Distance({1, 2}, {4, 6}), 5);
}

TEST(LineLine, CrossingAndParallel) {
    TRealPoint x = untouched;
    ASSERT_TRUE(LineLine({0, 0}, {4, 4}, {0, 4}, {4, 0}, x));
    ExpectNear(x, {2, 2});
    x = untouched;
    EXPECT_FALSE(LineLine({0, 0}, {4, 4}, {1, 0}, {5, 4}, x));
    EXPECT_EQ(x, untouched);
}

TEST(IsParallel, RelativeTolerance) {
    struct Case {
        TRealPoint a, b, e, f;
        bool parallel;
    };
    // Parallel means equal cross products. The third row gives 1e6 * 2e-3 = 2e6 * 1e-3 = 2000
    // although the lengths differ by a factor of 1e9; the fourth gives 2.001 against 2 and must
    // fail.
    const Case cases[] = {
        {{0, 0}, {1, 2}, {5, 5}, {7, 9}, true},
        {{0, 0}, {1, 2}, {7, 9}, {5, 5}, true},  // opposite direction
        {{0, 0}, {1e6, 2e6}, {0, 0}, {1e-3, 2e-3}, true},
        {{0, 0}, {1, 2}, {0, 0}, {1, 2.001}, false},
        {{0, 0}, {5, 0}, {0, 1}, {3, 1}, true},  // horizontal: u = v = 0
        {{0, 0}, {5, 0}, {0, 0}, {0, 3}, false},
        {{1, 1}, {1, 1}, {2, 2}, {2, 2}, true},  // null vectors
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsParallel(c.a, c.b, c.e, c.f), c.parallel)
            << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y << " / " << c.f.x << ","
            << c.f.y;
    }
}

TEST(DirectionAngle, QuadrantsAndVerticalFallback) {
    struct Case {
        double dx, dy, angle;
    };
    // Upward on the screen is negative dy, so (1, -1) is pi / 4. The rows with dx = 1e-11 are
    // 2e-12 away from the exact vertical, more than the tolerance of 1e-12, so they pass only if
    // such a small dx counts as zero. The null vector takes the same branch as a positive dy.
    const Case cases[] = {
        {1, -1, pi / 4},
        {-1, -1, 3 * pi / 4},
        {-1, 1, 5 * pi / 4},
        {1, 1, 7 * pi / 4},
        {1, 0, 0},
        {-1, 0, pi},
        {0, -1, pi / 2},
        {0, 1, 3 * pi / 2},
        {0, 0, 3 * pi / 2},
        {1e-11, -5, pi / 2},
        {-1e-11, 5, 3 * pi / 2},
        {2, -2 * std::sqrt(3.0), pi / 3},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(DirectionAngle(c.dx, c.dy), c.angle, 1e-12) << c.dx << "," << c.dy;
    }
}

TEST(WithinSegment, EndPointsAreOutside) {
    EXPECT_TRUE(WithinSegment({1, 1}, {0, 0}, {2, 2}));
    EXPECT_FALSE(WithinSegment({0, 0}, {0, 0}, {2, 2}));
    EXPECT_FALSE(WithinSegment({2, 2}, {0, 0}, {2, 2}));
    EXPECT_FALSE(WithinSegment({3, 3}, {0, 0}, {2, 2}));
}

TEST(Range, DiskAroundTheWindowAndCoordinateLimit) {
    // The centre is (50, 25) and the squared radius 50² + 25² + 1 = 3126, so the window corners
    // are just inside.
    const TDrawingArea area{100, 50};
    EXPECT_TRUE(PointInRange(area, {50, 25}));
    EXPECT_TRUE(PointInRange(area, {0, 0}));  // 3125 < 3126
    EXPECT_TRUE(PointInRange(area, {100, 50}));
    EXPECT_FALSE(PointInRange(area, {-1, 0}));  // 3226
    EXPECT_FALSE(PointInRange(area, {50, -32}));

    EXPECT_TRUE(CoordsInRange({0, -32766.9, 32766.9}));
    EXPECT_FALSE(CoordsInRange({0, 32767}));
    EXPECT_FALSE(CoordsInRange({-40000, 0}));
    EXPECT_FALSE(CoordsInRange({NAN}));
}

TEST(DeviceCoord, NearestTiesToEvenAndClamped) {
    struct Case {
        double v;
        int expected;
    };
    // The limits are symmetric, so the lower one is -32767 and not the 16-bit minimum. NaN has no
    // nearest integer and becomes 0.
    const Case cases[] = {{2.5, 2}, {3.5, 4},         {-2.5, -2},    {-3.5, -4},
                          {2.6, 3}, {-0.4, 0},        {1e20, 32767}, {-1e20, -32767},
                          {NAN, 0}, {32767.4, 32767}, {-4e9, -32767}};
    for (const Case& c : cases) {
        EXPECT_EQ(DeviceCoord(c.v), c.expected) << c.v;
    }
    EXPECT_EQ(DevicePoint({0.5, 1.5}), (TPoint{0, 2}));
}

}  // namespace

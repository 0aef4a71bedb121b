/*
 * Computes distances, feet of perpendiculars, intersections, angles and range tests from plain
 * coordinates, without keeping any state. The line and circle routines work on difference vectors
 * and their dot products, and two circles are reduced to a line cutting the first one. Degenerate
 * input is caught before each division and reported through a result flag or a fixed value.
 */
#include "model/geometry.h"

#include <cmath>
#include <numbers>

namespace {

double Dot(TRealPoint u, TRealPoint v) {
    return u.x * v.x + u.y * v.y;
}
TRealPoint Sub(TRealPoint u, TRealPoint v) {
    return {u.x - v.x, u.y - v.y};
}
TRealPoint AddScaled(TRealPoint p, TRealPoint d, double t) {
    return {p.x + d.x * t, p.y + d.y * t};
}

}  // namespace

double Distance(TRealPoint p, TRealPoint q) {
    const TRealPoint d = Sub(q, p);
    return std::sqrt(Dot(d, d));
}

bool FootOfPerpendicular(TRealPoint a, TRealPoint b, TRealPoint p, TRealPoint& f) {
    const TRealPoint d = Sub(b, a);
    const double l = Dot(d, d);
    // l is the squared length, so points closer than about 1e-5 count as coincident. The negated
    // test also rejects NaN.
    if (!(l > Epsilon)) {
        return false;
    }
    // For a = (0, 0), b = (10, 0), p = (3, 4) the factor is 30 / 100 = 0.3 and f is (3, 0).
    f = AddScaled(a, d, Dot(d, Sub(p, a)) / l);
    return true;
}

double DistanceToLine(TRealPoint a, TRealPoint b, TRealPoint p) {
    const TRealPoint n{a.y - b.y, b.x - a.x};
    const double g = std::sqrt(Dot(n, n));
    if (g >= Epsilon) {
        return std::fabs(Dot(n, Sub(p, a))) / g;
    }
    return 10000;
}

void LineCircle(TRealPoint c, double r, TRealPoint a, TRealPoint b, TIntersections& result) {
    result.ok1 = false;
    result.ok2 = false;
    const TRealPoint d = Sub(a, b);
    const double qa = Dot(d, d);
    if (qa <= Epsilon) {
        return;
    }
    const TRealPoint ac = Sub(a, c);
    const double qb = 2 * Dot(d, ac);
    // Discriminant of the quadratic for t in a + t·(a − b). With c = (0, 0), r = 5, a = (1, 0), b
    // = (0, 0) it is 100, t is 4 or −6, and the points are (5, 0) and (−5, 0).
    const double disc = qb * qb - 4 * qa * (Dot(ac, ac) - r * r);
    if (disc < 0) {
        return;
    }
    if (disc > Epsilon) {
        const double root = std::sqrt(disc);
        result.p1 = AddScaled(a, d, (root - qb) / (2 * qa));
        result.ok1 = true;
        result.p2 = AddScaled(a, d, (-qb - root) / (2 * qa));
        result.ok2 = true;
    } else {
        result.p1 = AddScaled(a, d, -qb / (2 * qa));
        result.ok1 = true;
    }
}

void CircleCircle(TRealPoint c1, double r1, TRealPoint c2, double r2, TIntersections& result) {
    const TRealPoint d = Sub(c2, c1);
    if (Dot(d, d) <= Epsilon) {
        result.ok1 = false;
        result.ok2 = false;
        return;
    }
    // Points common to both circles satisfy d·P = l. Dividing by the larger component of d keeps
    // the divisor away from zero.
    const double l =
        (r1 * r1 - r2 * r2 + c2.x * c2.x - c1.x * c1.x + c2.y * c2.y - c1.y * c1.y) / 2;
    const TRealPoint q =
        std::fabs(d.y) >= std::fabs(d.x) ? TRealPoint{0, l / d.y} : TRealPoint{l / d.x, 0};
    // The second point is chosen so that LineCircle's order puts p1 on the promised side: radii 5
    // around (0, 0) and (6, 0) give p1 = (3, 4) and p2 = (3, −4).
    LineCircle(c1, r1, q, {q.x + d.y, q.y - d.x}, result);
}

bool LineLine(TRealPoint a1, TRealPoint b1, TRealPoint a2, TRealPoint b2, TRealPoint& x) {
    const TRealPoint d1 = Sub(b1, a1);
    const TRealPoint d2 = Sub(b2, a2);
    const double den = d1.x * d2.y - d1.y * d2.x;
    if (!(std::fabs(den) > Epsilon)) {
        return false;
    }
    // t runs along the second line and is not limited to 0..1, so x may lie outside both point
    // pairs.
    const double t = (d1.y * (a2.x - a1.x) - d1.x * (a2.y - a1.y)) / den;
    x = AddScaled(a2, d2, t);
    return true;
}

bool IsParallel(TRealPoint a, TRealPoint b, TRealPoint e, TRealPoint f) {
    const double u = (b.x - a.x) * (f.y - e.y);
    const double v = (b.y - a.y) * (f.x - e.x);
    const double s = std::fabs(u) + std::fabs(v);
    const double w = std::fabs(u - v);
    // A null direction makes both products 0 and therefore counts as parallel.
    return s > Epsilon ? w / s < Epsilon : w < Epsilon;
}

double DirectionAngle(double dx, double dy) {
    constexpr double pi = std::numbers::pi;
    if (std::fabs(dx) < Epsilon) {
        // y grows downwards, so a negative dy points up.
        return dy < 0 ? pi / 2 : 3 * pi / 2;
    }
    const double e = std::fabs(std::atan(dy / dx));
    if (dx >= 0) {
        return dy <= 0 ? e : 2 * pi - e;
    }
    return dy <= 0 ? pi - e : pi + e;
}

bool WithinSegment(TRealPoint p, TRealPoint a, TRealPoint b) {
    // The product is negative inside the circle with diameter ab, so this means "between" only for
    // a p already on the line.
    return Dot(Sub(p, a), Sub(p, b)) < 0;
}

bool PointInRange(const TDrawingArea& area, TRealPoint p) {
    const TRealPoint m{area.w / 2.0, area.h / 2.0};
    // The added 1 lets the corners pass: for 800 by 600 the limit is 250001 and a corner gives
    // 250000.
    const double r2 = m.x * m.x + m.y * m.y + 1;
    const TRealPoint d = Sub(p, m);
    return Dot(d, d) < r2;
}

bool CoordsInRange(std::initializer_list<double> coords) {
    for (double c : coords) {
        // Written as a negation so that NaN fails as well.
        if (!(std::fabs(c) < kDeviceLimit)) {
            return false;
        }
    }
    return true;
}

int DeviceCoord(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    // Within the 16-bit device range, sums and differences of two coordinates cannot overflow.
    const double r = std::nearbyint(v);
    // Clamping precedes the cast, because converting a double that int cannot hold is undefined.
    if (r <= -kDeviceLimit) {
        return -kDeviceLimit;
    }
    if (r >= kDeviceLimit) {
        return kDeviceLimit;
    }
    return static_cast<int>(r);
}

TPoint DevicePoint(TRealPoint p) {
    return {DeviceCoord(p.x), DeviceCoord(p.y)};
}

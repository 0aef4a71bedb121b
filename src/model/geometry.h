#pragma once
// The geometry kernel: stateless routines on which every object computes its position. All
// coordinates are reals in device units of the drawing window, x to the right, y downwards.

#include <initializer_list>

#include "platform/types.h"

// The one tolerance for zero lengths, zero determinants, coincident points and tangency.
constexpr double Epsilon = 1e-10;

// Up to two intersection points. A routine sets both ok flags and writes only the points it
// found, so a caller may keep an old position in a point that was not found.
struct TIntersections {
    TRealPoint p1;
    bool ok1 = false;
    TRealPoint p2;
    bool ok2 = false;
};

// The client area of the drawing window in pixels; the window sets it on create and resize.
struct TDrawingArea {
    int w = 0;
    int h = 0;
};

double Distance(TRealPoint p, TRealPoint q);

// The foot of the perpendicular from p on the line ab; false (f untouched) when a and b coincide.
bool FootOfPerpendicular(TRealPoint a, TRealPoint b, TRealPoint p, TRealPoint& f);

// Distance of p from the line ab; 10000 when a and b coincide.
double DistanceToLine(TRealPoint a, TRealPoint b, TRealPoint p);

// Circle (c, r) with the line through a and b. p1 lies further in the direction from b to a.
void LineCircle(TRealPoint c, double r, TRealPoint a, TRealPoint b, TIntersections& result);

// p1 is the intersection on the side where dx·(Py − C1y) − dy·(Px − C1x) > 0, d = c2 − c1;
// touching circles give p1 only, concentric ones nothing.
void CircleCircle(TRealPoint c1, double r1, TRealPoint c2, double r2, TIntersections& result);

// Intersection of the lines a1b1 and a2b2; false (x untouched) when they are parallel.
bool LineLine(TRealPoint a1, TRealPoint b1, TRealPoint a2, TRealPoint b2, TRealPoint& x);

// Whether the direction ab is parallel to ef, with a tolerance relative to their size.
bool IsParallel(TRealPoint a, TRealPoint b, TRealPoint e, TRealPoint f);

// Angle of (dx, dy) counter-clockwise as seen on the screen, in [0, 2π); an almost vertical
// (or null) vector gives π/2 upwards and 3π/2 otherwise.
double DirectionAngle(double dx, double dy);

// Strictly between a and b: the end points themselves are not within.
bool WithinSegment(TRealPoint p, TRealPoint a, TRealPoint b);

// Inside the disk around the window's centre that passes just beyond its corners.
bool PointInRange(const TDrawingArea& area, TRealPoint p);

// The largest device coordinate the drawing code uses.
constexpr int kDeviceLimit = 32767;

// Every coordinate has an absolute value below kDeviceLimit.
bool CoordsInRange(std::initializer_list<double> coords);

// Nearest integer, ties to even; values beyond ±kDeviceLimit are clamped, NaN gives 0.
int DeviceCoord(double v);
TPoint DevicePoint(TRealPoint p);

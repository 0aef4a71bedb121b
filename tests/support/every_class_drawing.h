/*
 * Fills the drawing in order of dependency: the coordinate system and three named points, then the
 * segment, line, circles and angle built on them, then the objects derived from those, and the
 * labels last. Objects name their parents by number, so the helpers return the number each new
 * object got from the drawing and later constructors take it. An object can therefore be added
 * only after its parents.
 */
#pragma once
// A drawing with one object of every class that a file can hold, laid out in an 800 × 600
// window: the fixture of tests that must meet every kind of object once.

#include "model/angle.h"
#include "model/angle_bisector.h"
#include "model/angle_label.h"
#include "model/angle_measure.h"
#include "model/base_circle.h"
#include "model/base_line.h"
#include "model/circle.h"
#include "model/circle_intersection.h"
#include "model/circle_label.h"
#include "model/coord_point.h"
#include "model/distance_measure.h"
#include "model/drawing.h"
#include "model/fixed_angle_line.h"
#include "model/fixed_circle.h"
#include "model/fixed_segment.h"
#include "model/line.h"
#include "model/line_intersection.h"
#include "model/line_label.h"
#include "model/locus_line.h"
#include "model/midpoint.h"
#include "model/parallel.h"
#include "model/perp_bisector.h"
#include "model/perpendicular.h"
#include "model/point_label.h"
#include "model/reflected_point.h"
#include "model/second_intersection.h"
#include "model/segment.h"
#include "model/segment_label.h"
#include "model/term_angle_line.h"
#include "model/term_circle.h"
#include "model/text_box.h"

// No number is written out here; each reference uses what Add gave back, so the order may change
// as long as parents stay ahead of their children.
inline void BuildEveryClass(TDrawing& d) {
    // 400, 300 is the middle of the window.
    d.CreateCoordinateSystem(400, 300, 1, false);
    // The drawing takes over the object. Its number must be read through the pointer that Add
    // returns, because the moved unique_ptr is empty by then.
    auto add = [&](auto object) { return d.Add(std::move(object))->Number(); };
    auto point = [&](double x, double y, const char* name) {
        auto* p = d.Add(std::make_unique<TBasePoint>(d, x, y, true));
        // The name is set after Add, through the returned pointer; the drawing owns the point and
        // keeps it alive.
        p->name = name;
        return p->Number();
    };
    const std::int16_t a = point(100, 100, "A");
    const std::int16_t b = point(250, 120, "B");
    const std::int16_t c = point(160, 260, "C");
    const std::int16_t s = add(std::make_unique<TSegment>(d, a, b, true));
    const std::int16_t g = add(std::make_unique<TLine>(d, a, c, true));
    const std::int16_t k = add(std::make_unique<TCircle>(d, a, b, true));
    const std::int16_t k2 = add(std::make_unique<TCircle>(d, b, a, true));
    const std::int16_t w = add(std::make_unique<TAngle>(d, b, a, c, true));
    const std::int16_t first = add(std::make_unique<TCircleIntersection>(d, k, k2, true));
    // Built from the number of the first intersection alone, not from the two circles, which is
    // why that number is kept.
    add(std::make_unique<TSecondIntersection>(d, first, true));
    // The segment and the line both run through A, so they meet at 100, 100.
    add(std::make_unique<TLineIntersection>(d, s, g, true));
    add(std::make_unique<TMidpoint>(d, a, b, true));
    add(std::make_unique<TReflectedPoint>(d, c, s, true));
    add(std::make_unique<TCoordPoint>(d, 1.5, -2.0, true));
    add(std::make_unique<TPerpBisector>(d, a, b, true));
    add(std::make_unique<TPerpendicular>(d, c, s, true));
    add(std::make_unique<TParallel>(d, c, s, true));
    add(std::make_unique<TAngleBisector>(d, b, a, c, true));
    // This line and the circle after it have no parents, just coordinates. make_unique forwards
    // each argument with its own type, so the braces make the values 16 bits wide from the start.
    add(std::make_unique<TBaseLine>(d, std::int16_t{10}, std::int16_t{20}, std::int16_t{30},
                                    std::int16_t{50}, true));
    add(std::make_unique<TBaseCircle>(d, std::int16_t{300}, std::int16_t{300}, std::int16_t{340},
                                      std::int16_t{330}, true));
    add(std::make_unique<TFixedCircle>(d, c, 40.0, true));
    add(std::make_unique<TFixedSegment>(d, b, c, 100.0, true));
    add(std::make_unique<TFixedAngleLine>(d, a, b, 0.25, true));
    add(std::make_unique<TDistanceMeasure>(d, a, c, true));
    add(std::make_unique<TAngleMeasure>(d, w, true));
    // The term refers to points by name, so it depends on the names A and C given above.
    add(std::make_unique<TTermCircle>(d, b, std::string("D(A;C)/2"), true));
    add(std::make_unique<TTermAngleLine>(d, a, c, std::string("30"), true));
    add(std::make_unique<TLocusLine>(d, c));
    add(std::make_unique<TTextBox>(d, std::int16_t{2}, TRect{500, 400, 650, 450},
                                   "Ein Text \u00FCber zwei Zeilen"));
    // Labels take the object itself instead of its number. The lookup result is used without a
    // null check, which holds because the numbers came from Add on this same drawing.
    add(std::make_unique<TPointLabel>(d, *d.ObjectByNumber(a), std::int16_t{0}));
    add(std::make_unique<TSegmentLabel>(d, *d.ObjectByNumber(s), std::int16_t{0}));
    add(std::make_unique<TLineLabel>(d, *d.ObjectByNumber(g), std::int16_t{0}));
    add(std::make_unique<TCircleLabel>(d, *d.ObjectByNumber(k), std::int16_t{0}));
    add(std::make_unique<TAngleLabel>(d, *d.ObjectByNumber(w), std::int16_t{0}));
}

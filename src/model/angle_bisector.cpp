/*
 * Computes the bisector as a line from the vertex through a second point, found by adding unit
 * vectors along both arms. Recompute sets these two points and leaves the rest to Extend of the
 * line class.
 */
#include "model/angle_bisector.h"

#include <cmath>

#include "model/geometry.h"
#include "model/kinds.h"
#include "model/object_cast.h"

TAngleBisector::TAngleBisector(TDrawing& drawing, std::int16_t a, std::int16_t vertex,
                               std::int16_t c, bool visible)
    : TLine(drawing, visible) {
    kind = kAngleBisector;
    AutoName('g');
    AddParent(c);
    AddParent(vertex);
    AddParent(a);
    Recompute();
    Draw();
}

std::string TAngleBisector::Describe() const {
    return FormatText(1528, {NameText(), ParentName(0), ParentName(1), ParentName(2)});
}

void TAngleBisector::Recompute() {
    flags |= OF_DEFINED;
    const TBasePoint* points[3];
    for (int i = 0; i < 3; ++i) {
        points[i] = AsPoint(Parent(i));
        if (!points[i] || !points[i]->IsDefined()) {
            flags &= ~OF_DEFINED;
            // Leaves the line's former coordinates in place; only the flag says that they no
            // longer count.
            return;
        }
    }
    const TBasePoint& v = *points[1];
    ax = v.x;
    ay = v.y;
    const TRealPoint u{points[0]->x - v.x, points[0]->y - v.y};
    const TRealPoint w{points[2]->x - v.x, points[2]->y - v.y};
    // The lengths bring both arms to equal weight; otherwise the line would lean towards the
    // longer one. With the vertex at the origin and arms to (10, 0) and (0, 5), the second point
    // is (1, 1).
    const double lu = std::hypot(u.x, u.y);
    const double lw = std::hypot(w.x, w.y);
    if (lu < Epsilon || lw < Epsilon) {
        flags &= ~OF_DEFINED;
        return;
    }
    // Opposite arms cancel out, and Extend finds the line undefined.
    bx = v.x + u.x / lu + w.x / lw;
    by = v.y + u.y / lu + w.y / lw;
    Extend();
}

/*
 * Takes the two parent points from the segment's Recompute, then replaces them by the midpoint and
 * a point along the normal.
 */
#include "model/perp_bisector.h"

#include "model/kinds.h"

TPerpBisector::TPerpBisector(TDrawing& drawing, std::int16_t a, std::int16_t b, bool visible)
    : TLine(drawing, a, b, visible, TTwoParents{}) {
    kind = kPerpBisector;
    Recompute();
    Draw();
}

std::string TPerpBisector::Describe() const {
    return FormatText(1527, {NameText(), ParentName(0), ParentName(1)});
}

void TPerpBisector::Recompute() {
    TSegment::Recompute();
    if (IsDefined()) {
        // Both values are computed before ax to by are overwritten: (0, 0) and (4, 0) give the
        // points (2, 0) and (2, 4).
        const TRealPoint m{(ax + bx) / 2, (ay + by) / 2};
        const TRealPoint normal{-(by - ay), bx - ax};
        ax = m.x;
        ay = m.y;
        bx = m.x + normal.x;
        by = m.y + normal.y;
    }
    Extend();
}

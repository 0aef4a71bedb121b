/*
 * Runs the line from the foot on the straight parent to the point parent, or along the normal when
 * the two coincide.
 */
#include "model/perpendicular.h"

#include <cmath>

#include "model/geometry.h"
#include "model/kinds.h"
#include "model/object_cast.h"

TPerpendicular::TPerpendicular(TDrawing& drawing, std::int16_t p, std::int16_t l, bool visible)
    : TLine(drawing, p, l, visible, TTwoParents{}) {
    kind = kPerpendicular;
    Recompute();
    Draw();
}

std::string TPerpendicular::Describe() const {
    return FormatText(1529, {NameText(), ParentName(0), ParentName(1)});
}

void TPerpendicular::Recompute() {
    flags &= ~OF_DEFINED;
    const TBasePoint* p = AsPoint(Parent(0));
    if (!p || !p->IsDefined()) {
        return;
    }
    bx = p->x;
    by = p->y;
    const TSegment* l = AsStraight(Parent(1));
    if (!l || !l->IsDefined()) {
        return;
    }
    TRealPoint f;
    // Without a foot the line stays undefined.
    if (FootOfPerpendicular(l->A(), l->B(), p->Position(), f)) {
        ax = f.x;
        ay = f.y;
        flags |= OF_DEFINED;
        // A point on the line: the perpendicular through it takes the normal direction.
        if (std::fabs(f.x - p->x) + std::fabs(f.y - p->y) < Epsilon) {
            // Foot and point would give a line of no length. For a parent from (0, 0) to (4, 0)
            // and p (1, 0), the first point becomes (1, -4) instead.
            ax = p->x + (l->by - l->ay);
            ay = p->y + (l->ax - l->bx);
        }
    }
    Extend();
}

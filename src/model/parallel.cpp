/*
 * Lays a line through the point parent with the direction of the straight parent.
 */
#include "model/parallel.h"

#include "model/kinds.h"
#include "model/object_cast.h"

TParallel::TParallel(TDrawing& drawing, std::int16_t p, std::int16_t l, bool visible)
    : TLine(drawing, p, l, visible, TTwoParents{}) {
    kind = kParallel;
    Recompute();
    Draw();
}

std::string TParallel::Describe() const {
    return FormatText(1530, {NameText(), ParentName(1), ParentName(0)});
}

void TParallel::Recompute() {
    // Cleared first, so that each early return leaves the line undefined.
    flags &= ~OF_DEFINED;
    const TBasePoint* p = AsPoint(Parent(0));
    if (!p || !p->IsDefined()) {
        return;
    }
    ax = p->x;
    ay = p->y;
    const TSegment* l = AsStraight(Parent(1));
    if (!l || !l->IsDefined()) {
        return;
    }
    // The second point is the first moved by the parent's direction: p (1, 5) and a parent from
    // (0, 0) to (4, 2) give (5, 7).
    bx = p->x + (l->bx - l->ax);
    by = p->y + (l->by - l->ay);
    flags |= OF_DEFINED;
    Extend();
}

/*
 * Averages the coordinates of two parent points, and leaves the point undefined when their flags
 * do not allow it.
 */
#include "model/midpoint.h"

#include "model/kinds.h"
#include "model/object_cast.h"

TMidpoint::TMidpoint(TDrawing& drawing, std::int16_t a, std::int16_t b, bool visible)
    : TBasePoint(drawing, visible) {
    kind = kMidpoint;
    AutoName('P');
    AddParent(b);
    AddParent(a);
    style = 0;
    Recompute();
    Draw();
}

std::string TMidpoint::Describe() const {
    return FormatText(1519, {NameText(), ParentName(0), ParentName(1)});
}

void TMidpoint::Recompute() {
    const TBasePoint* a = AsPoint(Parent(0));
    const TBasePoint* b = AsPoint(Parent(1));
    if (!b) {
        // Without a second point the midpoint falls on a; if a is null too, the next test stops
        // before reading b.
        b = a;
    }
    if (!a || (a->flags & b->flags) <= 0x1FFF) {
        flags &= ~OF_DEFINED;
        return;
    }
    x = (a->x + b->x) / 2;
    y = (a->y + b->y) / 2;
    flags |= OF_DEFINED;
    SetRangeFlag();
}

/*
 * Computes the image of a point, either in a straight object through the foot of the perpendicular
 * or in another point, and marks it defined only when the computation succeeds.
 */
#include "model/reflected_point.h"

#include "model/geometry.h"
#include "model/kinds.h"
#include "model/object_cast.h"

TReflectedPoint::TReflectedPoint(TDrawing& drawing, std::int16_t p, std::int16_t mirror,
                                 bool visible)
    : TBasePoint(drawing, visible) {
    kind = kReflectedPoint;
    AutoName('P');
    // The mirror goes in first so that p ends up as Parent(0), which Recompute reads as the point
    // to reflect.
    AddParent(mirror);
    AddParent(p);
    style = 0;
    Recompute();
    Draw();
}

std::string TReflectedPoint::Describe() const {
    const TGeoObject* mirror = Parent(1);
    const bool inLine = mirror && KindInCategory(39, mirror->kind);
    return FormatText(inLine ? 1520 : 1521, {NameText(), ParentName(0), ParentName(1)});
}

void TReflectedPoint::Recompute() {
    flags &= ~OF_DEFINED;
    const TBasePoint* p = AsPoint(Parent(0));
    if (!p || !p->IsDefined()) {
        return;
    }
    const TGeoObject* mirror = Parent(1);
    if (mirror && KindInCategory(39, mirror->kind)) {
        const TSegment* line = AsStraight(mirror);
        TRealPoint f;
        if (line && line->IsDefined() &&
            FootOfPerpendicular(line->A(), line->B(), p->Position(), f)) {
            // The foot lies midway between the point and its image: p at x = 3 and the foot at x =
            // 5 put the image at 7.
            x = 2 * f.x - p->x;
            y = 2 * f.y - p->y;
            flags |= OF_DEFINED;
        }
    } else {
        const TBasePoint* m = AsPoint(mirror);
        if (!m) {
            // Without a usable mirror point, p mirrors in itself and the image falls on p.
            m = p;
        }
        if (m->flags > 0x2000) {
            x = 2 * m->x - p->x;
            y = 2 * m->y - p->y;
            flags |= OF_DEFINED;
        }
    }
    if (IsDefined()) {
        SetRangeFlag();
    }
}

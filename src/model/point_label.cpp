/*
 * Keeps a point's name at an offset from the point: Place turns the offset into a position and
 * TakeOffsets does the reverse, while an owner that is not a point leaves both unchanged.
 */
#include "model/point_label.h"

#include "model/kinds.h"
#include "model/object_cast.h"

TPointLabel::TPointLabel(TDrawing& drawing, TGeoObject& owner, std::int16_t labelColour)
    : TNameLabel(drawing, owner, labelColour) {
    kind = kPointLabel;
    offA = 15;
    offB = 10;
    Recompute();
    Draw();
}

bool TPointLabel::Place(const TGeoObject& owner) {
    const TBasePoint* p = AsPoint(&owner);
    if (!p) {
        return false;
    }
    posX = p->x + offA;
    posY = p->y + offB;
    return true;
}

void TPointLabel::TakeOffsets(const TGeoObject& owner) {
    if (const TBasePoint* p = AsPoint(&owner)) {
        offA = posX - p->x;
        offB = posY - p->y;
    }
}

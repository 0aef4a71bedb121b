/*
 * Places a circle's name at a distance from the rim and an angle about the centre. Place turns
 * these offsets into a position, and TakeOffsets turns a position back into offsets.
 */
#include "model/circle_label.h"

#include <cmath>
#include <numbers>

#include "model/geometry.h"
#include "model/kinds.h"
#include "model/object_cast.h"

TCircleLabel::TCircleLabel(TDrawing& drawing, TGeoObject& owner, std::int16_t labelColour)
    : TNameLabel(drawing, owner, labelColour) {
    kind = kCircleLabel;
    offA = 10;
    offB = -std::numbers::pi / 4;
    Recompute();
    Draw();
}

bool TCircleLabel::Place(const TGeoObject& owner) {
    const TCircle* c = AsCircle(&owner);
    if (!c) {
        return false;
    }
    // The offset counts from the rim, so the label follows a changing radius: radius 50, offA 10
    // and offB 0 put it 60 to the right of the centre.
    posX = c->ax + (c->radius + offA) * std::cos(offB);
    posY = c->ay + (c->radius + offA) * std::sin(offB);
    return true;
}

void TCircleLabel::TakeOffsets(const TGeoObject& owner) {
    if (const TCircle* c = AsCircle(&owner)) {
        offA = Distance({posX, posY}, c->Centre()) - c->radius;
        offB = -DirectionAngle(posX - c->ax, posY - c->ay);
    }
}

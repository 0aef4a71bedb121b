/*
 * Places an angle's name relative to the arc, so that it moves along when the angle changes. Place
 * turns offA and offB into a position, and TakeOffsets is its inverse, deriving both from the
 * current position.
 */
#include "model/angle_label.h"

#include <cmath>
#include <numbers>

#include "model/angle.h"
#include "model/geometry.h"
#include "model/kinds.h"

namespace {

const TAngle* AsAngle(const TGeoObject* o) {
    return o && o->kind == kAngle ? dynamic_cast<const TAngle*>(o) : nullptr;
}

}  // namespace

TAngleLabel::TAngleLabel(TDrawing& drawing, TGeoObject& owner, std::int16_t labelColour)
    : TNameLabel(drawing, owner, labelColour) {
    kind = kAngleLabel;
    // Set before Recompute: with radius 30 the name starts 21 from the vertex, in the middle of
    // the sweep.
    offA = 0.7;
    offB = 0.5;
    Recompute();
    Draw();
}

void TAngleLabel::Recompute() {
    TNameLabel::Recompute();
    const TAngle* angle = AsAngle(Owner());
    // While the label is undefined and not being dragged, it is parked on the vertex.
    if (angle && !IsDefined() && !(flags & OF_DRAGGING)) {
        posX = angle->px[1];
        posY = angle->py[1];
    }
}

bool TAngleLabel::Place(const TGeoObject& owner) {
    const TAngle* angle = AsAngle(&owner);
    if (!angle) {
        return false;
    }
    const double beta = angle->startAngle + (angle->endAngle - angle->startAngle) * offB;
    const double a = angle->arcRadius * offA;
    posX = angle->px[1] + a * std::cos(beta);
    // Minus because y grows downwards on the screen while angles turn counterclockwise.
    posY = angle->py[1] - a * std::sin(beta);
    return true;
}

void TAngleLabel::TakeOffsets(const TGeoObject& owner) {
    const TAngle* angle = AsAngle(&owner);
    if (!angle) {
        return;
    }
    const TRealPoint v{angle->px[1], angle->py[1]};
    double phi = DirectionAngle(posX - v.x, posY - v.y) - angle->startAngle;
    // With startAngle 5.5 and a direction of 0.3, phi is -5.2 and becomes 1.08.
    if (phi < 0) {
        phi += 2 * std::numbers::pi;
    }
    const double sweep = angle->endAngle - angle->startAngle;
    // A vanishing sweep or radius cannot be divided by, so the former offset is kept.
    if (sweep > Epsilon) {
        offB = phi / sweep;
    }
    if (angle->arcRadius > Epsilon) {
        offA = Distance({posX, posY}, v) / angle->arcRadius;
    }
}

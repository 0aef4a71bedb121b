/*
 * Places a line's name by two offsets in the frame of Anchor's foot and unit direction; Place
 * turns the offsets into a position, and TakeOffsets does the reverse after a drag.
 */
#include "model/line_label.h"

#include <cmath>

#include "model/geometry.h"
#include "model/kinds.h"
#include "model/model_context.h"
#include "model/object_cast.h"

namespace {

// The foot of the perpendicular from the window's centre, and the line's unit direction.
bool Anchor(const TSegment& line, const TModelContext& ctx, TRealPoint& foot, TRealPoint& unit) {
    const double len = std::hypot(line.bx - line.ax, line.by - line.ay);
    // Guards the divisions below against coinciding points.
    if (len < Epsilon || !FootOfPerpendicular(line.A(), line.B(), ctx.RangeCentre(), foot)) {
        return false;
    }
    unit = {(line.bx - line.ax) / len, (line.by - line.ay) / len};
    return true;
}

}  // namespace

TLineLabel::TLineLabel(TDrawing& drawing, TGeoObject& owner, std::int16_t labelColour)
    : TNameLabel(drawing, owner, labelColour) {
    kind = kLineLabel;
    offA = -15;
    offB = 40;
    Recompute();
    Draw();
}

bool TLineLabel::Place(const TGeoObject& owner) {
    const TSegment* line = AsStraight(&owner);
    TRealPoint f, u;
    if (!line || !Anchor(*line, Context(), f, u)) {
        return false;
    }
    // With f = (200, 100), u = (1, 0), offA = -15 and offB = 40 this gives (240, 115).
    posX = f.x + offB * u.x + offA * u.y;
    posY = f.y + offB * u.y - offA * u.x;
    return true;
}

void TLineLabel::TakeOffsets(const TGeoObject& owner) {
    const TSegment* line = AsStraight(&owner);
    TRealPoint f, u, f2;
    if (!line || !Anchor(*line, Context(), f, u) ||
        !FootOfPerpendicular(line->A(), line->B(), {posX, posY}, f2)) {
        return;
    }
    offA = (posX - f.x) * u.y - (posY - f.y) * u.x;
    // Divides by the larger component of the unit vector, at least about 0.7, so a vertical or
    // horizontal line does not divide by zero.
    offB = std::fabs(u.x) >= std::fabs(u.y) ? (f2.x - f.x) / u.x : (f2.y - f.y) / u.y;
}

/*
 * Ties a name to a segment by a distance across it and a fraction along it, so the name follows
 * when the ends move. Place computes the position, and TakeOffsets recovers both values from it.
 */
#include "model/segment_label.h"

#include <cmath>

#include "model/geometry.h"
#include "model/kinds.h"
#include "model/object_cast.h"

TSegmentLabel::TSegmentLabel(TDrawing& drawing, TGeoObject& owner, std::int16_t labelColour)
    : TNameLabel(drawing, owner, labelColour) {
    kind = kSegmentLabel;
    offA = 15;
    offB = 0.5;
    Recompute();
    Draw();
}

bool TSegmentLabel::Place(const TGeoObject& owner) {
    const TSegment* s = AsStraight(&owner);
    if (!s) {
        return false;
    }
    const TRealPoint d{s->bx - s->ax, s->by - s->ay};
    const double len = std::hypot(d.x, d.y);
    if (len > Epsilon) {
        // From (0, 0) to (100, 0) the initial offsets 15 and 0.5 give (50, -15).
        posX = s->ax + offB * d.x + offA / len * d.y;
        posY = s->ay + offB * d.y - offA / len * d.x;
    }
    // A segment of practically no length still counts as placed and keeps the previous position.
    return true;
}

void TSegmentLabel::TakeOffsets(const TGeoObject& owner) {
    const TSegment* s = AsStraight(&owner);
    if (!s) {
        return;
    }
    const TRealPoint d{s->bx - s->ax, s->by - s->ay};
    const double len = std::hypot(d.x, d.y);
    TRealPoint f;
    if (len <= Epsilon || !FootOfPerpendicular(s->A(), s->B(), {posX, posY}, f)) {
        return;
    }
    offA = ((posX - s->ax) * d.y - (posY - s->ay) * d.x) / len;
    // Dividing by the larger component avoids a zero divisor on vertical or horizontal segments.
    offB = std::fabs(d.x) >= std::fabs(d.y) ? (f.x - s->ax) / d.x : (f.y - s->ay) / d.y;
}

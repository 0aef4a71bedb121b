/*
 * Builds an axis as a base line that starts at the origin's device position and runs along two
 * integer deltas. The constructor goes through the base form that does not draw, sets kind, pens,
 * parent and name, and draws once at the end. Later recomputes read the origin again and keep the
 * direction.
 */
#include "model/axis.h"

#include <cmath>

#include "model/drawing.h"
#include "model/geometry.h"
#include "model/kinds.h"
#include "model/model_context.h"
#include "model/object_cast.h"

namespace {

TPoint RoundedPosition(const TGeoObject* o) {
    const TBasePoint* p = AsPoint(o);
    return p ? DevicePoint(p->Position()) : TPoint{};
}

// Coordinate `which` of the rounded origin O and O + d: x, y, then x + d, y + d.
std::int16_t Coord(const TDrawing& drawing, std::int16_t origin, std::int16_t d, int which) {
    const TPoint o = RoundedPosition(drawing.ObjectByNumber(origin));
    const int base = which % 2 == 0 ? o.x : o.y;
    return static_cast<std::int16_t>(which < 2 ? base : base + d);
}

}  // namespace

TAxis::TAxis(TDrawing& drawing, std::int16_t origin, std::int16_t dx, std::int16_t dy, bool visible)
    : TBaseLine(drawing, Coord(drawing, origin, dx, 0), Coord(drawing, origin, dy, 1),
                Coord(drawing, origin, dx, 2), Coord(drawing, origin, dy, 3), false, TNoDraw{}) {
    kind = kAxis;
    colour = 1;
    pen = Context().PenFor(colour, lineStyle, penWidth);
    brush = Context().BrushFor(colour);
    AddParent(origin);
    name = IsYAxis() ? "ya" : "xa";
    if (visible) {
        // The base was constructed hidden, so the visible bit is set here, just before the one
        // Draw.
        flags |= OF_VISIBLE;
    }
    Draw();
}

bool TAxis::IsYAxis() const {
    // Equal sizes count as y. Deltas (100, 0) give 0 >= 100, false, so the name is "xa"; (0, 100)
    // gives "ya".
    return std::fabs(dirY) >= std::fabs(dirX);
}

std::string TAxis::Describe() const {
    return FormatText(IsYAxis() ? 1513 : 1512, {NameText()});
}

void TAxis::Recompute() {
    // The base line would take the drag position here; an axis takes its first point from parent 0
    // instead.
    const TPoint o = RoundedPosition(Parent(0));
    ax = o.x;
    ay = o.y;
    bx = ax + dirX;
    by = ay + dirY;
    Extend();
}

void TAxis::Rescale(double, double, double) {
    Recompute();
}

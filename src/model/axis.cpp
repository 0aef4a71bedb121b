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

}  // namespace

TAxis::TAxis(TDrawing& drawing, std::int16_t origin, double dx, double dy, bool visible)
    : TBaseLine(drawing, 0, 0, 0, 0, false, TNoDraw{}) {
    const TPoint o = RoundedPosition(drawing.ObjectByNumber(origin));
    ax = o.x;
    ay = o.y;
    bx = o.x + dx;
    by = o.y + dy;
    dirX = dx;
    dirY = dy;
    Extend();
    kind = kAxis;
    colour = 1;
    pen = Context().PenFor(colour, lineStyle, penWidth);
    brush = Context().BrushFor(colour);
    AddParent(origin);
    name = IsYAxis() ? "ya" : "xa";
    if (visible) {
        flags |= OF_VISIBLE;
    }
    Draw();
}

bool TAxis::IsYAxis() const {
    return std::fabs(dirY) >= std::fabs(dirX);
}

std::string TAxis::Describe() const {
    return FormatText(IsYAxis() ? 1513 : 1512, {NameText()});
}

void TAxis::Recompute() {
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

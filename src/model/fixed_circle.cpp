/*
 * Keeps a circle of constant radius centred on its parent point. Recompute only moves the centre;
 * the radius is held in pixels and converted to centimetres for the description.
 */
#include "model/fixed_circle.h"

#include <cmath>

#include "model/geometry.h"
#include "model/kinds.h"
#include "model/model_context.h"
#include "model/object_cast.h"
#include "terms/numeric.h"

TFixedCircle::TFixedCircle(TDrawing& drawing, std::int16_t centre, double r, bool visible)
    : TCircle(drawing, visible) {
    kind = kFixedCircle;
    AutoName('k');
    // Must precede Recompute, which reads the centre through Parent(0) and would otherwise leave
    // the circle undefined.
    AddParent(centre);
    radius = r;
    bx = 0;
    by = 0;
    Recompute();
    Draw();
}

std::string TFixedCircle::Describe() const {
    return FormatText(1509,
                      {NameText(), ParentName(0), FormatNumber(radius / Context().pixelsPerCm)});
}

bool TFixedCircle::SameParameter(double value, std::string_view) const {
    return std::fabs(value - radius) < Epsilon;
}

void TFixedCircle::Recompute() {
    const TBasePoint* p = AsPoint(Parent(0));
    if (!p || !p->IsDefined()) {
        flags &= ~OF_DEFINED;
        return;
    }
    ax = p->x;
    ay = p->y;
    flags |= OF_DEFINED | OF_IN_RANGE;
    // The circle was set in range just above; whether the centre itself is in range is passed on
    // separately.
    CheckRimRange((p->flags & OF_IN_RANGE) != 0);
}

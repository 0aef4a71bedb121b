/*
 * Keeps a circle by a centre and a rim position, with the radius measured once at construction; a
 * recompute moves the centre and leaves the radius alone.
 */
#include "model/base_circle.h"

#include "model/drawing.h"
#include "model/geometry.h"
#include "model/kinds.h"

TBaseCircle::TBaseCircle(TDrawing& drawing, std::int16_t cx, std::int16_t cy, std::int16_t px,
                         std::int16_t py, bool visible)
    : TCircle(drawing, visible) {
    kind = kBaseCircle;
    AutoName('k');
    ax = cx;
    ay = cy;
    bx = px;
    by = py;
    radius = Distance(A(), B());
    Draw();
}

std::string TBaseCircle::Describe() const {
    return FormatText(1508, {NameText()});
}

void TBaseCircle::Recompute() {
    // With the mouse at 200 and a grab offset of -15 the centre lands at 185.
    ax = Drawing().dragX + bx;
    ay = Drawing().dragY + by;
}

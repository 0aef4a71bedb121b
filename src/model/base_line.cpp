/*
 * Keeps a line as a first point plus a direction and derives the second point from both. The
 * direction is set at construction or read from the stream; a recompute takes the drag position as
 * first point, rebuilds the second from the direction and then calls Extend.
 */
#include "model/base_line.h"

#include "model/drawing.h"
#include "model/kinds.h"

TBaseLine::TBaseLine(TDrawing& drawing, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                     std::int16_t y2, bool visible, TNoDraw)
    : TLine(drawing, visible) {
    kind = kBaseLine;
    AutoName('g');
    ax = x1;
    ay = y1;
    bx = x2;
    by = y2;
    dirX = bx - ax;
    dirY = by - ay;
    Extend();
}

TBaseLine::TBaseLine(TDrawing& drawing, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                     std::int16_t y2, bool visible)
    : TBaseLine(drawing, x1, y1, x2, y2, visible, TNoDraw{}) {
    Draw();
}

TBaseLine::TBaseLine(TStream& s) : TLine(s) {
    // Must be read in the order Store writes: the TLine part, then dirX, then dirY.
    dirX = s.ReadReal();
    dirY = s.ReadReal();
}

void TBaseLine::Store(TStream& s) const {
    TLine::Store(s);
    s.WriteReal(dirX);
    s.WriteReal(dirY);
}

std::string TBaseLine::Describe() const {
    return FormatText(1505, {NameText()});
}

void TBaseLine::Recompute() {
    flags |= OF_DEFINED;
    ax = Drawing().dragX;
    ay = Drawing().dragY;
    bx = ax + dirX;
    by = ay + dirY;
    Extend();
}

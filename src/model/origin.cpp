/*
 * Sets up, stores and draws the origin, and converts between window positions and user coordinates
 * through its unit vectors. The conversions look for it at index 0 of the drawing and hand
 * positions back unchanged when no origin is there. Drawing covers only the clip box, or the
 * client area when none is set, and takes its tick and grid spacing from the lengths of e1x and
 * e2y.
 */
#include "model/origin.h"

#include <cmath>

#include "model/drawing.h"
#include "model/geometry.h"
#include "model/kinds.h"
#include "model/model_context.h"

TOrigin::TOrigin(TDrawing& drawing, double px, double py, std::int16_t gridSpacing, bool visible)
    : TBasePoint(drawing, px, py, false) {
    kind = kOrigin;
    colour = 1;
    pen = Context().PenFor(colour, lineStyle, penWidth);
    brush = Context().BrushFor(colour);
    style = 1;
    name.emplace(1, 'O');
    e1x = Context().pixelsPerCm;
    e1y = 0;
    e2x = 0;
    // Window y grows downwards, so the upward unit is negative: with 40 pixels per cm and the
    // origin at y = 300, v = 2 lands at 2 · (-40) + 300 = 220.
    e2y = -Context().pixelsPerCm;
    grid = gridSpacing;
    // The base gets visible = false, and the flag is set only when pen, units and grid are in
    // place for the Draw below.
    if (visible) {
        flags |= OF_VISIBLE;
    }
    Draw();
}

// The reads must keep the order in which Store writes.
TOrigin::TOrigin(TStream& s) : TBasePoint(s) {
    e1x = s.ReadReal();
    e1y = s.ReadReal();
    e2x = s.ReadReal();
    e2y = s.ReadReal();
    grid = s.ReadInt16();
}

void TOrigin::Store(TStream& s) const {
    TBasePoint::Store(s);
    s.WriteReal(e1x);
    s.WriteReal(e1y);
    s.WriteReal(e2x);
    s.WriteReal(e2y);
    s.WriteInt16(grid);
}

std::string TOrigin::Describe() const {
    return FormatText(1511, {NameText()});
}

void TOrigin::Rescale(double cx, double cy, double k) {
    ScaleAbout(cx, cy, k);
    // The units grow with the drawing, so scaled points keep their user coordinates: 80 pixels at
    // unit 40 is 2, and after k = 2, 160 at unit 80 is still 2.
    e1x *= k;
    e1y *= k;
    e2x *= k;
    e2y *= k;
}

void TOrigin::Draw() {
    if (!IsShown()) {
        return;
    }
    DrawPoint();
    DrawTicksAndGrid();
}

namespace {

// The first position origin + k·step (k whole) at or beyond `edge` coming from below, found
// without walking there, so that a far origin costs nothing.
double FirstAtOrAfter(double origin, double step, double edge) {
    // With origin 100, step 40 and edge 0, ceil(-2.5) = -2 gives 20. The step must not be 0; the
    // callers pass only steps of at least 1.
    return origin + std::ceil((edge - origin) / step) * step;
}

}  // namespace

void TOrigin::DrawTicksAndGrid() {
    TModelContext& ctx = Context();
    TDC* dc = ctx.output.dc;
    if (!dc) {
        return;
    }
    const TRect box = ctx.output.clipBox.value_or(ctx.ClientRect());
    const int ox = DeviceCoord(x);
    const int oy = DeviceCoord(y);
    const double sx = std::fabs(e1x);
    const double sy = std::fabs(e2y);
    // Ticks closer than a pixel would only paint the axis over.
    if (sx >= 1) {
        // The walk starts at the last tick position at or left of the box's left edge.
        double tx = FirstAtOrAfter(x, sx, box.left);
        if (tx > box.left) {
            tx -= sx;
        }
        for (; tx < box.right; tx += sx) {
            const int rx = DeviceCoord(tx);
            // LineTo leaves out its end point, as in GDI, so the tick covers the five pixels from
            // oy - 2 to oy + 2, centred on the axis.
            dc->MoveTo(rx, oy - 2);
            dc->LineTo(rx, oy + 3);
        }
    }
    if (sy >= 1) {
        double ty = FirstAtOrAfter(y, sy, box.top);
        if (ty > box.top) {
            ty -= sy;
        }
        for (; ty < box.bottom; ty += sy) {
            const int ry = DeviceCoord(ty);
            dc->MoveTo(ox - 2, ry);
            dc->LineTo(ox + 3, ry);
        }
    }
    if (grid <= 0 || sx * grid < 1 || sy * grid < 1) {
        return;
    }
    const double gx = sx * grid;
    const double gy = sy * grid;
    const double firstX = FirstAtOrAfter(x, gx, box.left);
    for (double cy = FirstAtOrAfter(y, gy, box.top); cy < box.bottom; cy += gy) {
        const int ry = DeviceCoord(cy);
        for (double cx = firstX; cx < box.right; cx += gx) {
            const int rx = DeviceCoord(cx);
            // Places on the axes are left out of the grid of crosses.
            if (rx == ox || ry == oy) {
                continue;
            }
            dc->MoveTo(rx - 2, ry);
            dc->LineTo(rx + 3, ry);
            dc->MoveTo(rx, ry - 2);
            dc->LineTo(rx, ry + 3);
        }
    }
}

TRealPoint CoordToWindow(const TDrawing& drawing, double u, double v) {
    const auto* o = drawing.Count() > 0 ? dynamic_cast<const TOrigin*>(drawing.At(0)) : nullptr;
    if (!o) {
        return {u, v};
    }
    return {u * o->e1x + o->x, v * o->e2y + o->y};
}

TRealPoint WindowToCoord(const TDrawing& drawing, double px, double py) {
    const auto* o = drawing.Count() > 0 ? dynamic_cast<const TOrigin*>(drawing.At(0)) : nullptr;
    // A unit near zero would make the divisions below blow up, so the position is returned as it
    // came.
    if (!o || std::fabs(o->e1x) < Epsilon || std::fabs(o->e2y) < Epsilon) {
        return {px, py};
    }
    return {(px - o->x) / o->e1x, (py - o->y) / o->e2y};
}

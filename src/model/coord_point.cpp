/*
 * Keeps a point by its user coordinates and derives the window position from them through
 * CoordToWindow on each recompute. Snapping changes the user coordinates, so the result outlasts
 * later recomputes.
 */
#include "model/coord_point.h"

#include <cmath>

#include "model/drawing.h"
#include "model/kinds.h"
#include "model/model_context.h"
#include "model/origin.h"
#include "terms/numeric.h"

TCoordPoint::TCoordPoint(TDrawing& drawing, double u, double v, bool visible)
    : TBasePoint(drawing, 0, 0, false) {
    fixedX = u;
    fixedY = v;
    Recompute();
    kind = kCoordPoint;
    // Place 4 holds the unit point of the y axis; a drawing with fewer than five objects leaves
    // the point without this parent.
    if (drawing.Count() > 4) {
        AddParent(drawing.At(4)->Number());
    }
    style = 3;
    if (visible) {
        flags |= OF_VISIBLE;
    }
    Draw();
}

TCoordPoint::TCoordPoint(TStream& s) : TBasePoint(s) {
    fixedX = s.ReadReal();
    fixedY = s.ReadReal();
}

void TCoordPoint::Store(TStream& s) const {
    TBasePoint::Store(s);
    s.WriteReal(fixedX);
    s.WriteReal(fixedY);
}

std::string TCoordPoint::Describe() const {
    return FormatText(1501, {NameText(), FormatNumber(fixedX), FormatNumber(fixedY)});
}

// The range flag follows the position too: a zoom may have cleared it at a place the point
// no longer has.
void TCoordPoint::Recompute() {
    const TRealPoint p = CoordToWindow(Drawing(), fixedX, fixedY);
    x = p.x;
    y = p.y;
    SetRangeFlag();
}

void TCoordPoint::SnapToGrid() {
    // Must come before the coordinates change, while the old position is still known. (2.4, -1.6)
    // then becomes (2, -2).
    Erase();
    fixedX = std::round(fixedX);
    fixedY = std::round(fixedY);
    Recompute();
    Draw();
}

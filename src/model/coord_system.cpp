// The coordinate system in the first five places of a drawing.

#include <memory>

#include "model/axis.h"
#include "model/drawing.h"
#include "model/kinds.h"
#include "model/origin.h"
#include "model/unit_point.h"

void TDrawing::CreateCoordinateSystem(double x, double y, std::int16_t grid, bool visible) {
    // An existing system is kept untouched and just activeEnd is set again, so a repeated call
    // adds nothing.
    if (HasCoordinateSystem()) {
        activeEnd = Count() - 1;
        return;
    }
    auto origin = std::make_unique<TOrigin>(*this, x, y, grid, visible);
    const std::int16_t o = origin->Number();
    // The origin has to be in the drawing before an axis is constructed, since the axis looks it
    // up by number. That number is read beforehand because the move empties the pointer.
    InsertAt(0, std::move(origin));
    auto xAxis = std::make_unique<TAxis>(*this, o, 100, 0, visible);
    const std::int16_t xa = xAxis->Number();
    InsertAt(1, std::move(xAxis));
    auto yAxis = std::make_unique<TAxis>(*this, o, 0, 100, visible);
    const std::int16_t ya = yAxis->Number();
    InsertAt(2, std::move(yAxis));
    // The unit points start hidden even when the axes are visible.
    InsertAt(3, std::make_unique<TUnitPoint>(*this, o, xa, false));
    InsertAt(4, std::make_unique<TUnitPoint>(*this, o, ya, false));
    activeEnd = Count() - 1;
}

bool TDrawing::HasCoordinateSystem() const {
    return Count() > 0 && At(0)->kind == kOrigin;
}

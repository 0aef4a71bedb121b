#pragma once
// A point with fixed coordinates in the user coordinate system; it follows every change of the
// coordinate system through its parent, the unit point of the y axis.

#include "model/base_point.h"

enum : std::int16_t { stCoordPoint = 185 };

class TCoordPoint : public TBasePoint {
  public:
    TCoordPoint(TDrawing& drawing, double u, double v, bool visible);
    explicit TCoordPoint(TStream& s);

    std::int16_t StreamType() const override { return stCoordPoint; }
    void Store(TStream& s) const override;
    std::string Describe() const override;
    void Recompute() override;

    // Moves the point to the nearest whole coordinates.
    void SnapToGrid();

    double fixedX = 0;
    double fixedY = 0;
};

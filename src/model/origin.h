#pragma once
// The origin of the coordinate system: holds the unit vectors of user coordinates and draws the
// ticks and the optional grid.

#include "model/base_point.h"

enum : std::int16_t { stOrigin = 182 };

class TOrigin : public TBasePoint {
  public:
    TOrigin(TDrawing& drawing, double px, double py, std::int16_t gridSpacing, bool visible);
    explicit TOrigin(TStream& s);

    std::int16_t StreamType() const override { return stOrigin; }
    void Store(TStream& s) const override;
    std::string Describe() const override;
    void Rescale(double cx, double cy, double k) override;
    void Draw() override;

    double e1x = 0;
    double e1y = 0;
    double e2x = 0;
    double e2y = 0;
    std::int16_t grid = 0;  // in units; 0 or less: none

  private:
    void DrawTicksAndGrid();
};

// User coordinates (centimetre units) and window positions, through the origin at drawing
// index 0; only e1x and e2y enter.
TRealPoint CoordToWindow(const TDrawing& drawing, double u, double v);
TRealPoint WindowToCoord(const TDrawing& drawing, double x, double y);

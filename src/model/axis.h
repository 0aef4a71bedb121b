#pragma once
// An axis of the coordinate system: a base line through the rounded origin position.

#include "model/base_line.h"

enum : std::int16_t { stAxis = 183 };

class TAxis : public TBaseLine {
  public:
    TAxis(TDrawing& drawing, std::int16_t origin, std::int16_t dx, std::int16_t dy, bool visible);
    explicit TAxis(TStream& s) : TBaseLine(s) {}

    std::int16_t StreamType() const override { return stAxis; }
    std::string Describe() const override;
    void Recompute() override;
    void Rescale(double cx, double cy, double k) override;

    bool IsYAxis() const;
};

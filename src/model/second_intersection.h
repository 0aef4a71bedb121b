#pragma once
// Shows the second intersection that a TCircleIntersection keeps beside its first.

#include "model/base_point.h"

enum : std::int16_t { stSecondIntersection = 157 };

class TSecondIntersection : public TBasePoint {
  public:
    TSecondIntersection(TDrawing& drawing, std::int16_t first, bool visible);
    explicit TSecondIntersection(TStream& s) : TBasePoint(s) {}

    std::int16_t StreamType() const override { return stSecondIntersection; }
    std::string Describe() const override;
    void Recompute() override;
    // The first intersection has scaled the position already.
    void ScaleAbout(double cx, double cy, double k) override;
};

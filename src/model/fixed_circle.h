#pragma once
// A circle of fixed radius around a point.

#include "model/circle.h"

enum : std::int16_t { stFixedCircle = 177 };

class TFixedCircle : public TCircle {
  public:
    TFixedCircle(TDrawing& drawing, std::int16_t centre, double r, bool visible);
    explicit TFixedCircle(TStream& s) : TCircle(s) {}

    std::int16_t StreamType() const override { return stFixedCircle; }
    std::string Describe() const override;
    bool SameParameter(double value, std::string_view term) const override;
    void Recompute() override;

  protected:
    // The base construction only.
    TFixedCircle(TDrawing& drawing, bool visible) : TCircle(drawing, visible) {}
};

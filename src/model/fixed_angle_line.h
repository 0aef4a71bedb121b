#pragma once
// The line through Q turned clockwise on the screen by a fixed angle from the direction Q→P.

#include "model/line.h"

enum : std::int16_t { stFixedAngleLine = 179 };

class TFixedAngleLine : public TLine {
  public:
    TFixedAngleLine(TDrawing& drawing, std::int16_t p, std::int16_t q, double angleRad,
                    bool visible);
    explicit TFixedAngleLine(TStream& s);

    std::int16_t StreamType() const override { return stFixedAngleLine; }
    void Store(TStream& s) const override;
    std::string Describe() const override;
    bool SameParameter(double value, std::string_view term) const override;
    void Recompute() override;

    double angle = 0;  // radians

  protected:
    // The line construction with its parents; the class sets kind, angle and computes.
    TFixedAngleLine(TDrawing& drawing, std::int16_t p, std::int16_t q, bool visible, TTwoParents)
        : TLine(drawing, p, q, visible, TTwoParents{}) {}
};

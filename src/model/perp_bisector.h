#pragma once
// The perpendicular bisector of the segment between two points.

#include "model/line.h"

enum : std::int16_t { stPerpBisector = 161 };

class TPerpBisector : public TLine {
  public:
    TPerpBisector(TDrawing& drawing, std::int16_t a, std::int16_t b, bool visible);
    explicit TPerpBisector(TStream& s) : TLine(s) {}

    std::int16_t StreamType() const override { return stPerpBisector; }
    std::string Describe() const override;
    void Recompute() override;
};

#pragma once
// The perpendicular from a point on a straight object.

#include "model/line.h"

enum : std::int16_t { stPerpendicular = 162 };

class TPerpendicular : public TLine {
  public:
    TPerpendicular(TDrawing& drawing, std::int16_t p, std::int16_t l, bool visible);
    explicit TPerpendicular(TStream& s) : TLine(s) {}

    std::int16_t StreamType() const override { return stPerpendicular; }
    std::string Describe() const override;
    void Recompute() override;
};

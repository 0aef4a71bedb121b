#pragma once
// The bisector of the angle at a vertex between two points on its arms.

#include "model/line.h"

enum : std::int16_t { stAngleBisector = 168 };

class TAngleBisector : public TLine {
  public:
    TAngleBisector(TDrawing& drawing, std::int16_t a, std::int16_t vertex, std::int16_t c,
                   bool visible);
    explicit TAngleBisector(TStream& s) : TLine(s) {}

    std::int16_t StreamType() const override { return stAngleBisector; }
    std::string Describe() const override;
    void Recompute() override;
};

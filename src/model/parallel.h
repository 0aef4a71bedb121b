#pragma once
// The parallel to a straight object through a point.

#include "model/line.h"

enum : std::int16_t { stParallel = 163 };

class TParallel : public TLine {
  public:
    TParallel(TDrawing& drawing, std::int16_t p, std::int16_t l, bool visible);
    explicit TParallel(TStream& s) : TLine(s) {}

    std::int16_t StreamType() const override { return stParallel; }
    std::string Describe() const override;
    void Recompute() override;
};

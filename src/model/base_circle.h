#pragma once
// A circle the user places and moves by dragging; while dragged, the second stored point holds
// the grab offset (centre minus mouse position).

#include "model/circle.h"

enum : std::int16_t { stBaseCircle = 166 };

class TBaseCircle : public TCircle {
  public:
    TBaseCircle(TDrawing& drawing, std::int16_t cx, std::int16_t cy, std::int16_t px,
                std::int16_t py, bool visible);
    explicit TBaseCircle(TStream& s) : TCircle(s) {}

    std::int16_t StreamType() const override { return stBaseCircle; }
    std::string Describe() const override;
    void Recompute() override;
};

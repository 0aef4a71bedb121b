#pragma once
// A line the user places by two positions and moves by dragging: the drag position becomes its
// first point, the direction stays.

#include "model/line.h"

enum : std::int16_t { stBaseLine = 164 };

class TBaseLine : public TLine {
  public:
    TBaseLine(TDrawing& drawing, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
              bool visible);
    explicit TBaseLine(TStream& s);

    std::int16_t StreamType() const override { return stBaseLine; }
    void Store(TStream& s) const override;
    std::string Describe() const override;
    void Recompute() override;

    double dirX = 0;
    double dirY = 0;

  protected:
    // The construction without its final picture.
    struct TNoDraw {};
    TBaseLine(TDrawing& drawing, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
              bool visible, TNoDraw);
};

#pragma once
// The name of a circle, outside its rim (offA) in a direction (offB, radians, clockwise on the
// screen).

#include "model/name_label.h"

enum : std::int16_t { stCircleLabel = 175 };

class TCircleLabel : public TNameLabel {
  public:
    TCircleLabel(TDrawing& drawing, TGeoObject& owner, std::int16_t labelColour);
    explicit TCircleLabel(TStream& s) : TNameLabel(s) {}

    std::int16_t StreamType() const override { return stCircleLabel; }

  protected:
    bool Place(const TGeoObject& owner) override;
    void TakeOffsets(const TGeoObject& owner) override;
};

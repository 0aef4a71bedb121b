#pragma once
// The name of an angle: at a multiple of the arc radius (offA) and a fraction of the sweep (offB).

#include "model/name_label.h"

enum : std::int16_t { stAngleLabel = 176 };

class TAngleLabel : public TNameLabel {
  public:
    TAngleLabel(TDrawing& drawing, TGeoObject& owner, std::int16_t labelColour);
    explicit TAngleLabel(TStream& s) : TNameLabel(s) {}

    std::int16_t StreamType() const override { return stAngleLabel; }
    void Recompute() override;

  protected:
    bool Place(const TGeoObject& owner) override;
    void TakeOffsets(const TGeoObject& owner) override;
};

#pragma once
// The name of a point, at a fixed offset right of and below it.

#include "model/name_label.h"

enum : std::int16_t { stPointLabel = 172 };

class TPointLabel : public TNameLabel {
  public:
    TPointLabel(TDrawing& drawing, TGeoObject& owner, std::int16_t labelColour);
    explicit TPointLabel(TStream& s) : TNameLabel(s) {}

    std::int16_t StreamType() const override { return stPointLabel; }

  protected:
    bool Place(const TGeoObject& owner) override;
    void TakeOffsets(const TGeoObject& owner) override;
};

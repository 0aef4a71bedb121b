#pragma once
// The name of a segment: at a distance from it (offA, positive on the right of the way from the
// first point to the second, as seen on the screen) and at a fraction of its length (offB).

#include "model/name_label.h"

enum : std::int16_t { stSegmentLabel = 173 };

class TSegmentLabel : public TNameLabel {
  public:
    TSegmentLabel(TDrawing& drawing, TGeoObject& owner, std::int16_t labelColour);
    explicit TSegmentLabel(TStream& s) : TNameLabel(s) {}

    std::int16_t StreamType() const override { return stSegmentLabel; }

  protected:
    bool Place(const TGeoObject& owner) override;
    void TakeOffsets(const TGeoObject& owner) override;
};

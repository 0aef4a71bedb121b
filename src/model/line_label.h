#pragma once
// The name of a line, placed from the foot of the perpendicular from the window's centre: at a
// distance from the line (offA) and a distance along it (offB).

#include "model/name_label.h"

enum : std::int16_t { stLineLabel = 174 };

class TLineLabel : public TNameLabel {
  public:
    TLineLabel(TDrawing& drawing, TGeoObject& owner, std::int16_t labelColour);
    explicit TLineLabel(TStream& s) : TNameLabel(s) {}

    std::int16_t StreamType() const override { return stLineLabel; }

  protected:
    bool Place(const TGeoObject& owner) override;
    void TakeOffsets(const TGeoObject& owner) override;
};

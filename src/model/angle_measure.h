#pragma once
// The width of an angle in degrees, shown in a frame inside the arc.

#include "model/measure_display.h"

enum : std::int16_t { stAngleMeasure = 181 };

class TAngleMeasure : public TMeasureDisplay {
  public:
    TAngleMeasure(TDrawing& drawing, std::int16_t angle, bool visible);
    explicit TAngleMeasure(TStream& s) : TMeasureDisplay(s) {}

    std::int16_t StreamType() const override { return stAngleMeasure; }
    std::string Describe() const override;
    void Recompute() override;
    void Translate(double dx, double dy) override;
    void SetVisible(bool visible) override;
    std::string MakeName() const override;
    std::string ValueText() const override;

  protected:
    void DrawLines(const TRect& frame) override;
};

#pragma once
// The distance between two objects — points, straight objects, circles in any pairing — shown
// as a text in a frame with a dimension line. It draws the dimension line itself only when no
// shown segment joins its two points (OF_OWN_LINE).

#include "model/measure_display.h"

enum : std::int16_t { stDistanceMeasure = 180 };

class TDistanceMeasure : public TMeasureDisplay {
  public:
    TDistanceMeasure(TDrawing& drawing, std::int16_t a, std::int16_t b, bool visible);
    explicit TDistanceMeasure(TStream& s) : TMeasureDisplay(s) {}

    std::int16_t StreamType() const override { return stDistanceMeasure; }
    std::string Describe() const override;
    void Recompute() override;
    void ScaleAbout(double cx, double cy, double k) override;
    void Translate(double dx, double dy) override;
    void Reinstate() override;
    void SetOwnLine(bool ownLine) override;
    std::string MakeName() const override;
    std::string ValueText() const override;

    // Whether the display needs its own line: not when both parents are points joined by an
    // active segment that is shown.
    bool NeedsOwnLine() const;

  protected:
    void DrawLines(const TRect& frame) override;

  private:
    // The end points of the shortest way between the two measured objects; false when there
    // is none (crossing circles, a line cutting a circle, non-parallel lines).
    bool EndPoints();
    void SetRangeAndValue();
};

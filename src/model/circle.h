#pragma once
// The circle family: centre in the first stored point, radius in device units.

#include "model/segment.h"

enum : std::int16_t { stCircle = 165 };

class TCircle : public TSegment {
  public:
    TCircle(TDrawing& drawing, std::int16_t centre, std::int16_t through, bool visible);
    explicit TCircle(TStream& s);

    std::int16_t StreamType() const override { return stCircle; }
    void Store(TStream& s) const override;
    std::string Describe() const override;
    double DistanceTo(int x, int y) override;
    void Recompute() override;
    void ScaleAbout(double cx, double cy, double k) override;
    void Draw() override;
    void SetMeasureOwnLine(bool) override {}

    TRealPoint Centre() const { return A(); }

    double radius = 0;

  protected:
    TCircle(TDrawing& drawing, bool visible) : TSegment(drawing, visible) {}
    // Clears OF_IN_RANGE when the rim cannot cross the window: a circle around a centre in
    // range may reach 3 R, one around a far centre must pass within 2 R of the range centre.
    void CheckRimRange(bool centreInRange);
};

#pragma once
// Lines: straight objects whose two stored points are stretched beyond the window after every
// computation, so that drawing the stored segment draws the whole visible line.

#include "model/segment.h"

enum : std::int16_t { stLine = 160 };

class TLine : public TSegment {
  public:
    TLine(TDrawing& drawing, std::int16_t p1, std::int16_t p2, bool visible);
    explicit TLine(TStream& s) : TSegment(s) {}

    std::int16_t StreamType() const override { return stLine; }
    std::string Describe() const override;
    double DistanceTo(int x, int y) override;
    void Recompute() override;
    void ScaleAbout(double cx, double cy, double k) override;
    void Translate(double dx, double dy) override;
    void SetMeasureOwnLine(bool) override {}

    // Anchors the stored points in the range disk and stretches them to three times its radius.
    void Extend();

  protected:
    TLine(TDrawing& drawing, bool visible) : TSegment(drawing, visible) {}
    // The line construction without its final computation.
    TLine(TDrawing& drawing, std::int16_t p1, std::int16_t p2, bool visible, TTwoParents);
};

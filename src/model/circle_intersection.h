#pragma once
// The intersections of a circle (parent 2) with a circle or a straight object (parent 1). The
// first one is this point, the second is kept beside it for a TSecondIntersection to show. When
// the circle passes through a point that the other object also passes through, that known
// common point (parent 3) is never the first intersection, and the second is not shown.

#include "model/base_point.h"

enum : std::int16_t { stCircleIntersection = 156 };

class TCircleIntersection : public TBasePoint {
  public:
    TCircleIntersection(TDrawing& drawing, std::int16_t first, std::int16_t circle, bool visible);
    explicit TCircleIntersection(TStream& s);

    std::int16_t StreamType() const override { return stCircleIntersection; }
    void Store(TStream& s) const override;
    std::string Describe() const override;
    void Recompute() override;
    void ScaleAbout(double cx, double cy, double k) override;
    void Translate(double dx, double dy) override;

    // Parent 3 := the circle's through-point when parent 1 passes through it as well, else 0.
    // Also used when older files are brought up to date.
    void FindKnownPoint();

    double x2 = 0;
    double y2 = 0;
    std::uint16_t flags2 = 0;

  private:
    void SetSecondRangeFlag();
};

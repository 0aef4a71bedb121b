#pragma once
// The intersection of two straight objects; on a segment it counts only between the ends.

#include "model/base_point.h"

enum : std::int16_t { stLineIntersection = 158 };

class TLineIntersection : public TBasePoint {
  public:
    TLineIntersection(TDrawing& drawing, std::int16_t l1, std::int16_t l2, bool visible);
    explicit TLineIntersection(TStream& s) : TBasePoint(s) {}

    std::int16_t StreamType() const override { return stLineIntersection; }
    std::string Describe() const override;
    void Recompute() override;
};

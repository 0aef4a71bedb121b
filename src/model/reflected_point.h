#pragma once
// The image of a point reflected in a straight object or in a point.

#include "model/base_point.h"

enum : std::int16_t { stReflectedPoint = 155 };

class TReflectedPoint : public TBasePoint {
  public:
    TReflectedPoint(TDrawing& drawing, std::int16_t p, std::int16_t mirror, bool visible);
    explicit TReflectedPoint(TStream& s) : TBasePoint(s) {}

    std::int16_t StreamType() const override { return stReflectedPoint; }
    std::string Describe() const override;
    void Recompute() override;
};

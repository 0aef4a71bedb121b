/*
 * Declares a derived point that follows its two parents through Recompute and loads from a stream
 * with the base record alone.
 */
#pragma once
// The midpoint of two points.

#include "model/base_point.h"

enum : std::int16_t { stMidpoint = 154 };

class TMidpoint : public TBasePoint {
  public:
    TMidpoint(TDrawing& drawing, std::int16_t a, std::int16_t b, bool visible);
    explicit TMidpoint(TStream& s) : TBasePoint(s) {}

    std::int16_t StreamType() const override { return stMidpoint; }
    std::string Describe() const override;
    void Recompute() override;
};

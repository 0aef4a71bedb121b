#pragma once
// One recorded position of a locus line; a stream item, not a drawing object.

#include "platform/streamable.h"

enum : std::int16_t { stLocusPoint = 169 };

class TLocusPoint : public TStreamable {
  public:
    TLocusPoint(double px, double py) : x(px), y(py) {}
    explicit TLocusPoint(TStream& s);

    std::int16_t StreamType() const override { return stLocusPoint; }
    void Store(TStream& s) const override;

    double x;
    double y;
};

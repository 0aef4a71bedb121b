#pragma once
// The band that the user pulls with the left button down to place a base line or a base
// circle; drawn with exclusive-or so that drawing it again erases it.

#include "platform/types.h"

class TModelContext;

class TRubberBand {
  public:
    // circle: a circle around the start; otherwise a line through it.
    void Start(TModelContext& ctx, TRealPoint start, bool circle);
    void Move(TModelContext& ctx, TRealPoint to);
    // Erases the band; false when none was started.
    bool Finish(TModelContext& ctx);
    bool Active() const { return active_; }
    TRealPoint StartPoint() const { return start_; }

  private:
    void Draw(TModelContext& ctx) const;

    TRealPoint start_;
    TRealPoint end_;
    bool circle_ = false;
    bool active_ = false;
};

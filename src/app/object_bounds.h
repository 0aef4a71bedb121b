#pragma once
// Where each object of the drawing has drawn since the last full repaint: a rectangle that
// holds its picture, so that an area can be drawn anew from the objects that reach into it.

#include <QRect>
#include <cstdint>
#include <vector>

class TObjectBounds {
  public:
    // Nothing known: every object may reach everywhere.
    void Reset() { known_.assign(known_.size(), false); }
    void Add(std::int16_t number, const QRect& r);
    // False only when the object is known to draw nothing inside r.
    bool MayReach(std::int16_t number, const QRect& r) const;

  private:
    std::vector<QRect> rects_;
    std::vector<bool> known_;
};

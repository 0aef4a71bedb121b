#pragma once
// The parts of the drawing window's image that changed since they were last shown: a few
// rectangles, so that changes far apart do not make the whole window count as changed.

#include <QRect>
#include <vector>

class TDirtyRects {
  public:
    void Add(const QRect& r);
    void Clear() { rects_.clear(); }
    bool Empty() const { return rects_.empty(); }
    const std::vector<QRect>& Rects() const { return rects_; }
    QRect Bounds() const;

  private:
    static constexpr std::size_t kMost = 12;
    std::vector<QRect> rects_;
};

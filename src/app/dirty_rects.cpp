/*
 * Gathers changed rectangles into a short list in which no two overlap, merging on overlap or when
 * the list is full. A merged rectangle may cover unchanged pixels, but no added pixel is lost.
 */
#include "app/dirty_rects.h"

#include <limits>

namespace {

long long Area(const QRect& r) {
    return static_cast<long long>(r.width()) * r.height();
}

}  // namespace

void TDirtyRects::Add(const QRect& r) {
    if (r.isEmpty()) {
        return;
    }
    QRect added = r;
    // Overlapping rectangles become one, which may then reach others.
    for (std::size_t i = 0; i < rects_.size();) {
        if (rects_[i].intersects(added)) {
            added |= rects_[i];
            rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
            // The grown rectangle may now reach entries already passed, so the search restarts.
            i = 0;
        } else {
            ++i;
        }
    }
    if (rects_.size() < kMost) {
        rects_.push_back(added);
        return;
    }
    std::size_t best = 0;
    long long growth = std::numeric_limits<long long>::max();
    for (std::size_t i = 0; i < rects_.size(); ++i) {
        const long long g = Area(rects_[i] | added) - Area(rects_[i]);
        if (g < growth) {
            growth = g;
            best = i;
        }
    }
    const QRect merged = rects_[best] | added;
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(best));
    // The erased entry leaves room, so this nested call finishes without another forced merge.
    Add(merged);
}

QRect TDirtyRects::Bounds() const {
    QRect bounds;
    for (const QRect& r : rects_) {
        bounds |= r;
    }
    return bounds;
}

/*
 * Unites the rectangles reported under each object number and answers a reach query with true
 * wherever nothing is known.
 */
#include "app/object_bounds.h"

void TObjectBounds::Add(std::int16_t number, const QRect& r) {
    if (number <= 0) {
        return;
    }
    const auto i = static_cast<std::size_t>(number);
    if (i >= known_.size()) {
        known_.resize(i + 1, false);
        rects_.resize(i + 1);
    }
    // After Reset the stored rectangle is stale, so the next one replaces it.
    rects_[i] = known_[i] ? (rects_[i] | r) : r;
    known_[i] = true;
}

bool TObjectBounds::MayReach(std::int16_t number, const QRect& r) const {
    const auto i = static_cast<std::size_t>(number);
    return number <= 0 || i >= known_.size() || !known_[i] || rects_[i].intersects(r);
}

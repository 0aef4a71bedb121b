#pragma once
// The objects under the mouse: those shown within the catch range, newest first, and the
// position the coordinate read-out shows there.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/types.h"

class TDrawing;

// Pick category of the idle drag mode: kinds ending in 0, the angle, labels and measures.
constexpr int kDragCategory = 1;

struct THitList {
    static constexpr std::size_t kMaxHits = 50;

    // Object numbers of the hits whose kind belongs to the category, newest first.
    std::vector<std::int16_t> numbers;
    // The stored position of the earliest point within the catch range, whether its kind
    // belongs to the category or not.
    std::optional<TRealPoint> pointPosition;

    bool Empty() const { return numbers.empty(); }
    void Clear() {
        numbers.clear();
        pointPosition.reset();
    }
};

THitList FindHits(TDrawing& drawing, int x, int y, int category);

// Of the hits, the one with the smallest kind; of equal kinds the newest. 0 for none.
std::int16_t SmallestKindHit(const TDrawing& drawing, const THitList& hits);

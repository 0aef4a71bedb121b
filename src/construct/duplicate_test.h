#pragma once
// Whether a construction may be made: an equal object found in the drawing is refused, made
// visible again, or brought back from the withdrawn part instead.

#include <cstdint>
#include <string_view>

class TDrawing;

enum TDuplicateCode : int {
    kGoAhead = 0,
    kPicksNotDistinct = 1,
    kExists = 2,
    kPickGone = 3,
    kMadeVisible = 4,
    kBroughtBack = 5,
};

// An object of another kind that is only withdrawn (a deleted plain segment where a
// fixed-length one is asked for) is deleted for good, and the construction goes ahead.
TDuplicateCode DuplicateTest(TDrawing& drawing, std::int16_t kind, const std::int16_t picks[3],
                             double value, std::string_view term);

// An equal object of that kind brought back or made visible; false when none exists. Used for
// the sides of triangles and polygons, which are reused rather than refused.
bool ReuseEquivalent(TDrawing& drawing, std::int16_t kind, std::int16_t p1, std::int16_t p2);

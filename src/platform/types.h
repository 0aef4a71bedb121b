#pragma once
// Geometry value types of the platform layer, in device units.

#include <cstdint>

struct TPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

// A rectangle whose left and top edges belong to it and whose right and bottom edges do not.
struct TRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Contains(TPoint p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    friend bool operator==(const TRect&, const TRect&) = default;
};

struct TRealPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const TRealPoint&, const TRealPoint&) = default;
};

// Colour value as the files store it: red, green, blue, 0 (lowest byte red).
using TColorRef = std::uint32_t;

constexpr TColorRef RGB(int r, int g, int b) {
    return static_cast<TColorRef>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(TColorRef c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GetGValue(TColorRef c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int GetBValue(TColorRef c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

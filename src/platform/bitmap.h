#pragma once
// A 32-bit bitmap value: the pixels of a picture handed to the clipboard or written to a file.

#include <cstdint>
#include <vector>

struct TBitmap {
    int width = 0;
    int height = 0;
    // Row by row from the top, each pixel 0x00RRGGBB.
    std::vector<std::uint32_t> pixels;

    TBitmap() = default;
    TBitmap(int w, int h, std::uint32_t fill = 0x00FFFFFF)
        : width(w > 0 ? w : 0),
          height(h > 0 ? h : 0),
          pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

    bool Valid() const {
        return width > 0 && height > 0 &&
               pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    }
    std::uint32_t Pixel(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
    void SetPixel(int x, int y, std::uint32_t value) {
        pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x)] = value;
    }
    friend bool operator==(const TBitmap&, const TBitmap&) = default;
};

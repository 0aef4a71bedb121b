#pragma once
// Pictures of small image areas as text, so that a failing pixel test shows what was drawn.

#include <QImage>
#include <map>
#include <string>

// One character per pixel, rows separated by '|'; colours not in the legend become '?'.
inline std::string PixelMap(const QImage& image, const QRect& area,
                            const std::map<QRgb, char>& legend) {
    std::string map;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        if (y > area.top()) {
            map += '|';
        }
        for (int x = area.left(); x <= area.right(); ++x) {
            const auto it = legend.find(image.pixel(x, y) | 0xFF000000u);
            map += it != legend.end() ? it->second : '?';
        }
    }
    return map;
}

// A busy picture, so that an operation that only looks reversible on white shows its fault.
inline QImage StripedImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, qRgb((x * 37) & 0xFF, (y * 59) & 0xFF, ((x + y) * 23) & 0xFF));
        }
    }
    return image;
}

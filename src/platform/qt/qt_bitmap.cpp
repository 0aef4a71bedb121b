/*
 * Copies pixels between TBitmap and QImage, row by row in the 32-bit RGB format.
 */
#include "platform/qt/qt_bitmap.h"

QImage ImageFromBitmap(const TBitmap& bitmap) {
    if (!bitmap.Valid()) {
        return {};
    }
    QImage image(bitmap.width, bitmap.height, QImage::Format_RGB32);
    for (int y = 0; y < bitmap.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap.width; ++x) {
            // Format_RGB32 expects the unused top byte to be 0xFF; the way back masks it off
            // again.
            row[x] = 0xFF000000u | bitmap.Pixel(x, y);
        }
    }
    return image;
}

// The result always has the size of area, which may reach beyond the image; pixels out there are
// skipped and keep the new bitmap's initial value.
TBitmap BitmapFromImage(const QImage& image, const QRect& area) {
    TBitmap bitmap(area.width(), area.height());
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < bitmap.height; ++y) {
        const int sy = area.top() + y;
        if (sy < 0 || sy >= rgb.height()) {
            continue;
        }
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(sy));
        for (int x = 0; x < bitmap.width; ++x) {
            const int sx = area.left() + x;
            if (sx >= 0 && sx < rgb.width()) {
                bitmap.SetPixel(x, y, row[sx] & 0xFFFFFFu);
            }
        }
    }
    return bitmap;
}

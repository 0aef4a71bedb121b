/*
 * Renders the drawing as the window would show it and scans every pixel for the outermost ones
 * that are not white.
 */
#include "print/figure_box.h"

#include <QImage>

#include "print/geo_export.h"

TRect FigureBox(TDrawing& drawing) {
    const QImage image = WindowImage(drawing).convertToFormat(QImage::Format_RGB32);
    const QRgb white = qRgb(255, 255, 255);
    int left = image.width();
    int top = image.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((row[x] | 0xFF000000u) != white) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return {};
    }
    // Right and bottom are exclusive, hence the added one: a single dark pixel at (5, 7) gives {5,
    // 7, 6, 8}.
    return {left, top, right + 1, bottom + 1};
}

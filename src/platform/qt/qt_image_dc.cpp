/*
 * Creates white 32-bit images and keeps the painter of TQtDC on them; the image lives in the first
 * base, so it is built before that painter and destroyed after it.
 */
#include "platform/qt/qt_image_dc.h"

#include <algorithm>
#include <cmath>

QImage TQtImageDC::WhiteImage(int width, int height, double dotsPerInch) {
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

TQtImageDC::TQtImageDC(int width, int height, double dotsPerInch, bool monochrome)
    : TQtImageStore{WhiteImage(width, height, dotsPerInch)},
      TQtDC(&image),
      dotsPerInch_(dotsPerInch) {
    SetMonochrome(monochrome);
}

void TQtImageDC::Resize(int width, int height) {
    // The painter must let go before the assignment replaces the image it paints on; BeginPainting
    // then resets clip and mapping.
    EndPainting();
    image = WhiteImage(width, height, dotsPerInch_);
    BeginPainting(&image);
}

void TQtImageDC::Clear() {
    Painter().save();
    Painter().setClipping(false);
    Painter().setCompositionMode(QPainter::CompositionMode_Source);
    Painter().fillRect(image.rect(), Qt::white);
    Painter().restore();
    Changed(image.rect());
}

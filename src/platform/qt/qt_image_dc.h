#pragma once
// A device context that owns the image it paints into: the drawing window's persistent
// backing image, where a picture stays until it is overwritten, and the monochrome memory
// context of the text output.

#include <QImage>

#include "platform/qt/qt_dc.h"

// Holds the image so that it exists before the context starts painting on it.
struct TQtImageStore {
    QImage image;
};

class TQtImageDC : private TQtImageStore, public TQtDC {
  public:
    // A white image; dotsPerInch gives the device's logical resolution.
    TQtImageDC(int width, int height, double dotsPerInch, bool monochrome = false);

    const QImage& Image() const { return image; }
    // The pixels themselves, for copying between images of the same size.
    QImage& Pixels() { return image; }
    // A new white image of that size; pen, brush, font, text colour and mix mode stay, the clip
    // rectangle is lifted.
    void Resize(int width, int height);
    // Everything white, as a full repaint starts.
    void Clear();

  private:
    static QImage WhiteImage(int width, int height, double dotsPerInch);
    double dotsPerInch_;
};

#pragma once
// A scalable picture recorded as SVG: the drawing commands of a window rectangle, with the
// picture's size given in millimetres.

#include <QBuffer>
#include <QSvgGenerator>
#include <memory>
#include <string>

#include "platform/qt/qt_dc.h"

class TQtSvgPicture {
  public:
    // The window rectangle area (device units, logical coordinates of the context) becomes a
    // picture of widthMm × heightMm. The area has a positive width and height.
    TQtSvgPicture(const TRect& area, double widthMm, double heightMm);

    TDC& DC() { return *dc_; }
    bool Valid() const { return dc_->Valid(); }
    // Ends the recording; the SVG document, empty when it failed.
    std::string Finish();

  private:
    QBuffer buffer_;
    QSvgGenerator generator_;
    std::unique_ptr<TQtDC> dc_;
};

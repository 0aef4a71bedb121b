#include "platform/qt/qt_svg_picture.h"

#include <algorithm>
#include <cmath>

namespace {

// At this resolution a device unit of the generator is a hundredth of a millimetre, so the
// size written into the document is exact to that.
constexpr int kUnitsPerInch = 2540;

int Hundredths(double mm) {
    return std::max(1, static_cast<int>(std::lround(mm * 100.0)));
}

}  // namespace

TQtSvgPicture::TQtSvgPicture(const TRect& area, double widthMm, double heightMm) {
    buffer_.open(QIODevice::WriteOnly);
    generator_.setOutputDevice(&buffer_);
    generator_.setResolution(kUnitsPerInch);
    generator_.setSize(QSize(Hundredths(widthMm), Hundredths(heightMm)));
    generator_.setViewBox(QRect(area.left, area.top, area.Width(), area.Height()));
    dc_ = std::make_unique<TQtDC>(&generator_);
}

std::string TQtSvgPicture::Finish() {
    if (!dc_->End()) {
        return {};
    }
    const QByteArray& data = buffer_.data();
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

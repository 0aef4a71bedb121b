/*
 * Draws shapes, text and images on a paint device by two routes. On a 32-bit image without
 * mapping, the raster functions turn shapes with thin pens, and the insides of shapes with wide
 * ones, into runs that FillRuns writes into the pixels; elsewhere QPainter draws them. Both routes
 * read the selected pen, brush and mix mode at the time of the call, so a selection affects only
 * later drawing. Drawing calls add to mix_ and report the area they reach through Changed.
 * BeginPainting has to succeed before anything is drawn, and it chooses the route by setting
 * image_.
 */
#include "platform/qt/qt_dc.h"

#include <QFontMetrics>
#include <QImage>
#include <QPolygon>
#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/qt/qt_bitmap.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_image_dc.h"

namespace {

QPolygon ToPolygon(const TPoint* points, int count) {
    QPolygon polygon(count);
    for (int i = 0; i < count; ++i) {
        polygon.setPoint(i, points[i].x, points[i].y);
    }
    return polygon;
}

// Counter-clockwise angle on the screen of the ray from the box's centre towards (x, y),
// expressed as the ellipse parameter that QPainter takes, in sixteenths of a degree.
int ArcParameter(double cx, double cy, double rx, double ry, int x, int y) {
    // The offsets are scaled by the other radius, which turns the ellipse into a circle before the
    // angle is taken, and cy - y makes upward positive. With centre (50, 50), rx 40, ry 20 and the
    // point (90, 30) both arguments are 800, so the angle is 45 degrees and the result 720.
    const double t = std::atan2((cy - y) * rx, (x - cx) * ry);
    return static_cast<int>(std::lround(t * 180.0 / std::numbers::pi * 16.0));
}

// Lays out text with tab stops every tab pixels; calls piece(offset, text) for each part.
template <class Piece>
int LayOutTabbed(const QString& text, const QFontMetrics& metrics, Piece piece) {
    const int tab = std::max(8 * metrics.averageCharWidth(), 1);
    int offset = 0;
    qsizetype start = 0;
    while (true) {
        const qsizetype end = text.indexOf(QLatin1Char('\t'), start);
        const QString part = text.mid(start, end < 0 ? -1 : end - start);
        if (!part.isEmpty()) {
            piece(offset, part);
            offset += metrics.horizontalAdvance(part);
        }
        if (end < 0) {
            return offset;
        }
        // A tab moves on to the next stop even from a stop itself: with tab 56, offset 60 becomes
        // 112, and so does 56.
        offset = (offset / tab + 1) * tab;
        start = end + 1;
    }
}

}  // namespace

TQtDC::TQtDC(QPaintDevice* device) {
    BeginPainting(device);
    SelectFont(TLogFont{});
}

TQtDC::~TQtDC() {
    EndPainting();
}

bool TQtDC::End() {
    return painter_.isActive() && painter_.end();
}

void TQtDC::EndPainting() {
    if (painter_.isActive()) {
        painter_.end();
    }
}

void TQtDC::BeginPainting(QPaintDevice* device) {
    device_ = device;
    // image_ stays null for other devices and pixel formats, which makes PixelExact false and
    // sends the shapes through QPainter.
    image_ = nullptr;
    if (device && device->devType() == QInternal::Image) {
        // Pixels are written directly only where they are 32-bit words.
        auto* image = static_cast<QImage*>(device);
        const QImage::Format f = image->format();
        if (f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
            f == QImage::Format_ARGB32_Premultiplied) {
            image_ = image;
        }
    }
    // begin gives the painter a fresh state without clip or mapping, so the flags kept beside it
    // have to start afresh too. Pen, brush, font and mix mode are members and survive.
    mapped_ = false;
    clipped_ = false;
    if (device && painter_.begin(device)) {
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setRenderHint(QPainter::TextAntialiasing, false);
    }
}

// Returns the former mode, so a caller can restore it. The painter is not touched; UseMixMode and
// FillRuns read rop_ when something is drawn.
int TQtDC::SetROP2(int mode) {
    return std::exchange(rop_, mode);
}

QColor TQtDC::Colour(TColorRef c) const {
    // The index colour wins over the monochrome reduction, since it has to reach the image
    // unchanged to identify an object.
    if (index_) {
        return QColor::fromRgb(*index_);
    }
    const QColor colour = ColourFromRef(c);
    if (!monochrome_) {
        return colour;
    }
    // qGray weighs the channels, so pure red, with a grey of 87, becomes black and yellow, with
    // 215, white.
    return qGray(colour.rgb()) >= 128 ? QColor(Qt::white) : QColor(Qt::black);
}

// Used for pens and shape brushes; FillRect, text and BitBlt take Colour, so R2_WHITE does not
// affect them.
QColor TQtDC::DrawColour(TColorRef c) const {
    return rop_ == R2_WHITE && !index_ ? QColor(Qt::white) : Colour(c);
}

TPenPattern TQtDC::Pattern() const {
    return StylePattern(pen_.style, CosmeticPen());
}

QPen TQtDC::MakePen() const {
    if (pen_.style == PS_NULL) {
        return Qt::NoPen;
    }
    QPen pen(DrawColour(pen_.colour));
    // Width 0 is Qt's cosmetic pen, one pixel wide under a mapping too; width 1 scales with the
    // mapping, although CosmeticPen counts both as thin.
    pen.setWidth(std::max<int>(pen_.width, 0));
    pen.setCosmetic(pen_.width == 0);
    pen.setCapStyle(CosmeticPen() ? Qt::FlatCap : Qt::RoundCap);
    pen.setJoinStyle(CosmeticPen() ? Qt::MiterJoin : Qt::RoundJoin);
    const TPenPattern pattern = Pattern();
    if (pattern.on > 0) {
        pen.setDashPattern({static_cast<qreal>(pattern.on), static_cast<qreal>(pattern.off)});
    }
    return pen;
}

void TQtDC::UseMixMode() {
    // The painter keeps its last composition mode, and text, FillRect and BitBlt set their own, so
    // this has to run before a shape is drawn by the painter. Not-xor needs one of the 32-bit
    // images; elsewhere the shape is copied.
    const bool exclusive = image_ && rop_ == R2_NOTXORPEN && !index_;
    ++(exclusive ? mix_.exclusive : mix_.copies);
    painter_.setCompositionMode(exclusive ? QPainter::RasterOp_NotSourceXorDestination
                                          : QPainter::CompositionMode_SourceOver);
}

TRasterClip TQtDC::Clip() const {
    TRasterClip clip{0, 0, device_ ? device_->width() : 0, device_ ? device_->height() : 0};
    if (clipped_) {
        clip.left = std::max(clip.left, clip_.left());
        clip.top = std::max(clip.top, clip_.top());
        // QRect::right is the last column inside, while TRasterClip ends one past it: a clip 10
        // wide at 5 has right() 14 and gives 15.
        clip.right = std::min(clip.right, clip_.right() + 1);
        clip.bottom = std::min(clip.bottom, clip_.bottom() + 1);
    }
    return clip;
}

TRasterBox TQtDC::Box(int left, int top, int right, int bottom) const {
    const TRasterClip clip = Clip();
    // The clip goes in as top, bottom, left, right, not in the order of TRasterClip; these are
    // plain ints, so a swap would still compile.
    return {left, top, right, bottom, clip.top, clip.bottom, clip.left, clip.right};
}

TRasterBox TQtDC::InsideOfWideOutline(TRasterBox box) const {
    // Rounded up, so pens 3 and 4 wide both shrink the box by 2 on every side.
    const int d = (pen_.style == PS_NULL) ? 0 : (pen_.width + 1) / 2;
    box.left += d;
    box.top += d;
    box.right -= d;
    box.bottom -= d;
    return box;
}

void TQtDC::Changed(QRect r) const {
    if (!changed_ || !device_) {
        return;
    }
    r &= QRect(0, 0, device_->width(), device_->height());
    if (!r.isEmpty()) {
        changed_(r, clipped_);
    }
}

void TQtDC::ChangedShape(int left, int top, int right, int bottom) const {
    if (!changed_) {
        return;
    }
    // More than half the pen width, which covers round caps and joins; a pen 4 wide gives 5 pixels
    // on each side.
    const int margin = std::max<int>(pen_.width, 1) + 1;
    Changed(QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                  QPoint(std::max(left, right), std::max(top, bottom)))
                .adjusted(-margin, -margin, margin, margin));
}

// Needs image_, so callers check PixelExact first. The painter's clip does not apply to direct
// writes, so bounds repeats it, together with the image edge.
void TQtDC::FillRuns(const TRunList& runs, const QColor& colour) {
    // Written straight into the image: a painter call per run would cost more than the
    // pixels. Painting on the image never shares its pixels, so they are ours to change.
    QRect bounds = image_->rect();
    if (clipped_) {
        bounds &= clip_;
    }
    const QRgb c = colour.rgb() | 0xFF000000u;
    const bool notXor = rop_ == R2_NOTXORPEN && !index_;
    if (!runs.Runs().empty()) {
        ++(notXor ? mix_.exclusive : mix_.copies);
    }
    uchar* bits = image_->bits();
    const qsizetype stride = image_->bytesPerLine();
    QRect touched;
    for (const TRun& run : runs.Runs()) {
        touched |= QRect(run.x, run.y, run.w, run.h);
        const QRect r = QRect(run.x, run.y, run.w, run.h) & bounds;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
            for (int x = r.left(); x <= r.right(); ++x) {
                // Not-xor undoes itself: black on white gives black, and black on that black gives
                // white again, while a white pen changes nothing. A pixel in two runs would
                // therefore flip twice. The alpha bits are forced back to opaque.
                row[x] = notXor ? (~(c ^ row[x]) | 0xFF000000u) : c;
            }
        }
    }
    Changed(touched);
}

void TQtDC::MoveTo(int x, int y) {
    position_ = {x, y};
    // Restarts the dash pattern, where a further LineTo without MoveTo continues it.
    linePattern_ = Pattern();
}

void TQtDC::LineTo(int x, int y) {
    const TPenPattern pattern = Pattern();
    // Only the on and off lengths tell that another pen was selected; replacing the pattern
    // without a difference would restart the dashes at each corner.
    if (pattern.on != linePattern_.on || pattern.off != linePattern_.off) {
        linePattern_ = pattern;
    }
    if (pen_.style != PS_NULL) {
        if (PixelExact() && CosmeticPen()) {
            TRunList runs;
            RasterLine(position_.x, position_.y, x, y, linePattern_, runs, Clip());
            FillRuns(runs, DrawColour(pen_.colour));
        } else {
            UseMixMode();
            painter_.setPen(MakePen());
            painter_.drawLine(position_.x, position_.y, x, y);
            ChangedShape(position_.x, position_.y, x, y);
        }
    }
    // The position moves with a null pen too, so that the next line starts in the right place.
    position_ = {x, y};
}

void TQtDC::Polyline(const TPoint* points, int count) {
    if (count < 2 || pen_.style == PS_NULL) {
        return;
    }
    if (PixelExact() && CosmeticPen()) {
        // One pattern and one run list serve the whole polyline, so dashes run on round the
        // corners and the listener hears of it once. position_ is neither used nor moved.
        TPenPattern pattern = Pattern();
        TRunList runs;
        const TRasterClip clip = Clip();
        for (int i = 0; i + 1 < count; ++i) {
            RasterLine(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, pattern, runs,
                       clip);
        }
        FillRuns(runs, DrawColour(pen_.colour));
        return;
    }
    UseMixMode();
    painter_.setPen(MakePen());
    const QPolygon polygon = ToPolygon(points, count);
    painter_.drawPolyline(polygon);
    const QRect bounds = polygon.boundingRect();
    ChangedShape(bounds.left(), bounds.top(), bounds.right(), bounds.bottom());
}

void TQtDC::Rectangle(int left, int top, int right, int bottom) {
    if (!NormaliseBox(left, top, right, bottom)) {
        return;
    }
    const bool hasPen = pen_.style != PS_NULL;
    const bool hasBrush = brush_.style != BS_NULL;
    // drawRect with a one-pixel pen paints one column and row more than the size it gets, so 1 is
    // taken off: left 10 and right 20 give width 9 and columns 10 to 19.
    const QRect outline(left, top, right - left - 1, bottom - top - 1);
    if (!PixelExact()) {
        UseMixMode();
        painter_.setPen(MakePen());
        painter_.setBrush(hasBrush ? QBrush(DrawColour(brush_.colour)) : QBrush(Qt::NoBrush));
        painter_.drawRect(outline);
        ChangedShape(left, top, right, bottom);
        return;
    }
    const TRasterBox box = Box(left, top, right, bottom);
    if (!CosmeticPen()) {
        if (hasBrush) {
            TRunList inside;
            // Inside first by runs, then the wide outline by the painter without a brush; with a
            // brush the painter would cover the inside a second time, which not-xor would undo.
            RasterRectInside(InsideOfWideOutline(box), false, inside);
            FillRuns(inside, DrawColour(brush_.colour));
        }
        UseMixMode();
        painter_.setPen(MakePen());
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(outline);
        ChangedShape(left, top, right, bottom);
        return;
    }
    const TShapeRuns runs = RasterRectangle(box, hasPen, hasBrush, Pattern(), Clip());
    FillRuns(runs.brush, DrawColour(brush_.colour));
    FillRuns(runs.pen, DrawColour(pen_.colour));
}

void TQtDC::Ellipse(int left, int top, int right, int bottom) {
    if (!NormaliseBox(left, top, right, bottom)) {
        return;
    }
    const bool hasPen = pen_.style != PS_NULL;
    const bool hasBrush = brush_.style != BS_NULL;
    const QRect outline(left, top, right - left - 1, bottom - top - 1);
    if (!PixelExact()) {
        UseMixMode();
        painter_.setPen(MakePen());
        painter_.setBrush(hasBrush ? QBrush(DrawColour(brush_.colour)) : QBrush(Qt::NoBrush));
        painter_.drawEllipse(outline);
        ChangedShape(left, top, right, bottom);
        return;
    }
    const TRasterBox box = Box(left, top, right, bottom);
    TPenPattern pattern = Pattern();
    if (!CosmeticPen()) {
        if (hasBrush) {
            TRunList inside;
            RasterEllipse(InsideOfWideOutline(box), pattern, nullptr, &inside);
            FillRuns(inside, DrawColour(brush_.colour));
        }
        UseMixMode();
        painter_.setPen(MakePen());
        painter_.setBrush(Qt::NoBrush);
        painter_.drawEllipse(outline);
        ChangedShape(left, top, right, bottom);
        return;
    }
    const TShapeRuns runs = RasterFilledEllipse(box, hasPen, hasBrush, pattern);
    FillRuns(runs.brush, DrawColour(brush_.colour));
    FillRuns(runs.pen, DrawColour(pen_.colour));
}

void TQtDC::Polygon(const TPoint* points, int count) {
    if (count < 2) {
        return;
    }
    const bool hasPen = pen_.style != PS_NULL;
    const bool hasBrush = brush_.style != BS_NULL;
    if (!PixelExact()) {
        UseMixMode();
        painter_.setPen(MakePen());
        painter_.setBrush(hasBrush ? QBrush(DrawColour(brush_.colour)) : QBrush(Qt::NoBrush));
        const QPolygon polygon = ToPolygon(points, count);
        painter_.drawPolygon(polygon, Qt::OddEvenFill);
        const QRect bounds = polygon.boundingRect();
        ChangedShape(bounds.left(), bounds.top(), bounds.right(), bounds.bottom());
        return;
    }
    std::vector<int> xs(static_cast<std::size_t>(count));
    std::vector<int> ys(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        xs[static_cast<std::size_t>(i)] = points[i].x;
        ys[static_cast<std::size_t>(i)] = points[i].y;
    }
    // Pen runs are asked for only with a thin pen, a wide outline being left to the painter after
    // the fill. The empty Box carries nothing but the clip limits.
    const TShapeRuns runs = RasterPolygon(xs.data(), ys.data(), count, hasPen && CosmeticPen(),
                                          hasBrush, Pattern(), Clip(), Box(0, 0, 0, 0));
    FillRuns(runs.brush, DrawColour(brush_.colour));
    if (hasPen && !CosmeticPen()) {
        UseMixMode();
        painter_.setPen(MakePen());
        painter_.setBrush(Qt::NoBrush);
        const QPolygon polygon = ToPolygon(points, count);
        painter_.drawPolygon(polygon);
        const QRect bounds = polygon.boundingRect();
        ChangedShape(bounds.left(), bounds.top(), bounds.right(), bounds.bottom());
        return;
    }
    FillRuns(runs.pen, DrawColour(pen_.colour));
}

void TQtDC::Arc(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4) {
    if (left > right) {
        std::swap(left, right);
    }
    if (top > bottom) {
        std::swap(top, bottom);
    }
    if (right == left || bottom == top || pen_.style == PS_NULL) {
        return;
    }
    if (PixelExact() && CosmeticPen()) {
        TPenPattern pattern = Pattern();
        TRunList runs;
        RasterArc(Box(left, top, right, bottom), x3, y3, x4, y4, pattern, runs);
        FillRuns(runs, DrawColour(pen_.colour));
        return;
    }
    const double cx = (left + right) / 2.0;
    const double cy = (top + bottom) / 2.0;
    const double rx = (right - left) / 2.0;
    const double ry = (bottom - top) / 2.0;
    const int start = ArcParameter(cx, cy, rx, ry, x3, y3);
    // Qt takes a start and a counter-clockwise span. From 1440 to 0 the difference is -1440, which
    // becomes 4320, three quarters round; equal angles give 5760, the whole ellipse.
    int span = (ArcParameter(cx, cy, rx, ry, x4, y4) - start) % (360 * 16);
    if (span <= 0) {
        span += 360 * 16;
    }
    UseMixMode();
    painter_.setPen(MakePen());
    painter_.setBrush(Qt::NoBrush);
    painter_.drawArc(QRect(left, top, right - left - 1, bottom - top - 1), start, span);
    ChangedShape(left, top, right, bottom);
}

void TQtDC::FillRect(const TRect& r, const TLogBrush& brush) {
    if (brush.style == BS_NULL) {
        return;
    }
    // Filling copies the brush whatever the mix mode.
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QRect area(QPoint(std::min(r.left, r.right), std::min(r.top, r.bottom)),
                     QSize(std::abs(r.Width()), std::abs(r.Height())));
    painter_.fillRect(area, Colour(brush.colour));
    ++mix_.copies;
    Changed(area);
}

bool TQtDC::SetMapping(TPoint windowOrg, TSize windowExt, TPoint viewportOrg, TSize viewportExt) {
    if (windowExt.cx == 0 || windowExt.cy == 0 || !painter_.isActive()) {
        return false;
    }
    const QRect window(windowOrg.x, windowOrg.y, windowExt.cx, windowExt.cy);
    const QRect viewport(viewportOrg.x, viewportOrg.y, viewportExt.cx, viewportExt.cy);
    painter_.setWindow(window);
    painter_.setViewport(viewport);
    painter_.setViewTransformEnabled(true);
    // An identity mapping keeps the pixel-exact route; any other turns it off, since the runs are
    // in device pixels.
    mapped_ = window != viewport;
    return true;
}

void TQtDC::SetClipRect(const TRect& r) {
    // Kept beside the painter's own clip because FillRuns and the raster functions bypass the
    // painter.
    clip_ = QRect(r.left, r.top, r.Width(), r.Height());
    clipped_ = true;
    painter_.setClipRect(clip_);
}

void TQtDC::ClearClipRect() {
    clipped_ = false;
    painter_.setClipping(false);
}

void TQtDC::SelectFont(const TLogFont& font) {
    font_ = font;
    qfont_ = FontFromLogFont(font);
}

TSize TQtDC::GetTabbedTextExtent(std::string_view text) {
    const QFontMetrics metrics(qfont_, device_);
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // The same layout as in TabbedTextOut with nothing drawn, so the measured width is the drawn
    // one. Empty text has width 0 and still one line of height.
    const int width = LayOutTabbed(s, metrics, [](int, const QString&) {});
    return {width, metrics.height()};
}

void TQtDC::TabbedTextOut(int x, int y, std::string_view text) {
    const QFontMetrics metrics(qfont_, device_);
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Text ignores the mix mode, as on the old platform.
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    ++mix_.copies;
    painter_.setPen(Colour(textColour_));
    painter_.setFont(qfont_);
    // y is the top of the line, but drawText wants the baseline: y 20 with an ascent of 12 draws
    // at 32.
    const int baseline = y + metrics.ascent();
    const int width = LayOutTabbed(s, metrics, [&](int offset, const QString& part) {
        painter_.drawText(x + offset, baseline, part);
    });
    // Glyphs may reach a little beyond their advance and the line height.
    const int overhang = metrics.averageCharWidth();
    Changed(
        QRect(x - overhang, y - overhang, width + 2 * overhang, metrics.height() + 2 * overhang));
}

// The new context paints on a 32-bit image with its colours reduced to black and white, so BitBlt
// can read it as a source; null means a size of zero or less, or painting that did not start.
std::unique_ptr<TDC> TQtDC::CreateCompatibleMonochrome(int width, int height) {
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    const double dpi = device_ ? device_->logicalDpiX() : 96.0;
    auto dc = std::make_unique<TQtImageDC>(width, height, dpi, true);
    if (!dc->Valid()) {
        return nullptr;
    }
    return dc;
}

bool TQtDC::BitBlt(int x, int y, int w, int h, TDC& source, int sx, int sy, std::uint32_t rop) {
    if (!painter_.isActive()) {
        return false;
    }
    if (w <= 0 || h <= 0) {
        return true;
    }
    if (rop == WHITENESS || index_) {
        // In index drawing the whole box counts as written, as copying writes it.
        ++mix_.copies;
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter_.fillRect(QRect(x, y, w, h), index_ ? QColor::fromRgb(*index_) : Qt::white);
        Changed(QRect(x, y, w, h));
        return true;
    }
    auto* from = dynamic_cast<TQtDC*>(&source);
    // Source pixels are read as 32-bit words, so another kind of context is refused; DPSOXN also
    // needs such an image as the destination, for the not-xor mode.
    if (!from || !from->image_ || (rop != SRCCOPY && rop != PSO && rop != DPSOXN) ||
        (rop == DPSOXN && !image_)) {
        return false;
    }
    const QImage& s = *from->image_;
    // A monochrome source is 0 for black and all ones for white in every colour channel.
    const QRgb pattern = Colour(brush_.colour).rgb() & 0xFFFFFFu;
    // Blending into a separate image also lets source and destination be the same context.
    QImage blended(w, h, QImage::Format_RGB32);
    for (int j = 0; j < h; ++j) {
        auto* row = reinterpret_cast<QRgb*>(blended.scanLine(j));
        const int syj = sy + j;
        const bool rowInside = syj >= 0 && syj < s.height();
        const auto* srcRow =
            rowInside ? reinterpret_cast<const QRgb*>(s.constScanLine(syj)) : nullptr;
        for (int i = 0; i < w; ++i) {
            const int sxi = sx + i;
            QRgb bits = 0xFFFFFFu;  // outside the source counts as white
            if (srcRow && sxi >= 0 && sxi < s.width()) {
                bits = srcRow[sxi] & 0xFFFFFFu;
                if (from->monochrome_) {
                    bits = qRed(bits) >= 128 ? 0xFFFFFFu : 0u;
                }
            }
            // The or with the brush gives black source pixels its colour and leaves white ones
            // white. Under DPSOXN white then keeps the destination, so only the black pixels of a
            // mask can change it.
            row[i] = 0xFF000000u | (rop == SRCCOPY ? bits : (pattern | bits));
        }
    }
    // DPSoxn is NOT (D XOR (P OR S)): the not-xor of the blended source with the destination.
    ++(rop == DPSOXN ? mix_.exclusive : mix_.copies);
    painter_.setCompositionMode(rop == DPSOXN ? QPainter::RasterOp_NotSourceXorDestination
                                              : QPainter::CompositionMode_SourceOver);
    painter_.drawImage(QPoint(x, y), blended);
    Changed(QRect(x, y, w, h));
    return true;
}

int TQtDC::DeviceCaps(TDeviceCap cap) const {
    if (!device_) {
        return 0;
    }
    switch (cap) {
        case TDeviceCap::HorzRes:
            return device_->width();
        case TDeviceCap::VertRes:
            return device_->height();
        case TDeviceCap::LogPixelsX:
            return device_->logicalDpiX();
        case TDeviceCap::LogPixelsY:
            return device_->logicalDpiY();
        case TDeviceCap::HorzSizeMm:
            return device_->widthMM();
        case TDeviceCap::VertSizeMm:
            return device_->heightMM();
    }
    return 0;
}

bool TQtDC::DrawBitmap(int left, int top, const TBitmap& bitmap) {
    if (!bitmap.Valid() || !painter_.isActive()) {
        return false;
    }
    painter_.save();
    // Source mode replaces the pixels whatever rop_ says; save and restore bring the former
    // composition mode back.
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    QImage image = ImageFromBitmap(bitmap);
    if (index_) {
        image.fill(*index_);
    }
    ++mix_.copies;
    painter_.drawImage(QPoint(left, top), image);
    painter_.restore();
    Changed(QRect(QPoint(left, top), image.size()));
    return true;
}

/*
 * Draws into a memory buffer of 32-bit pixels instead of a screen. Shapes take a common path: a
 * raster function turns them into runs, Widened thickens the pen's runs unless the pen is
 * cosmetic, and FillRuns clips them and mixes them into the buffer. Text, block copies and bitmaps
 * bypass the runs and set single pixels after asking Inside. Pen, brush, font, clip and mix mode
 * are state that the drawing calls read when they run, so they must be set beforehand.
 */
#include "web/web_dc.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// Lays out text with tab stops every tab pixels; calls piece(offset, text) for each part.
template <class Advance, class Piece>
int LayOutTabbed(std::string_view text, int tab, Advance advance, Piece piece) {
    // Keeps the division below from dividing by zero when a font reports no average width.
    tab = std::max(tab, 1);
    int offset = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\t', start);
        const std::string part(
            text.substr(start, end == std::string_view::npos ? end : end - start));
        if (!part.empty()) {
            piece(offset, part);
            offset += advance(part);
        }
        if (end == std::string_view::npos) {
            return offset;
        }
        // Moves to the next stop strictly to the right. With stops every 40 pixels, offset 50 goes
        // to 80, and so does offset 40, so a tab always takes up some room.
        offset = (offset / tab + 1) * tab;
        start = end + 1;
    }
}

}  // namespace

// Sizes below 1 are raised to 1, so the buffer is never empty. pixels_ is sized from the clamped
// members, which must therefore be initialised before it.
TWebDC::TWebDC(int width, int height, TGlyphSource& glyphs, bool monochrome)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      glyphs_(glyphs),
      monochrome_(monochrome),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), kWhite) {}

void TWebDC::Clear() {
    std::fill(pixels_.begin(), pixels_.end(), kWhite);
}

int TWebDC::SetROP2(int mode) {
    return std::exchange(rop_, mode);
}

std::uint32_t TWebDC::Colour(TColorRef c) const {
    if (!monochrome_) {
        return kOpaque | (c & 0xFFFFFFu);
    }
    // The weights add up to 32, so grey stays within 0 to 255. Yellow gives 255 * 27 / 32 = 215
    // and turns white; pure green gives 255 * 16 / 32 = 127 and just turns black.
    const int grey = (GetRValue(c) * 11 + GetGValue(c) * 16 + GetBValue(c) * 5) / 32;
    return grey >= 128 ? kWhite : kOpaque;
}

std::uint32_t TWebDC::DrawColour(TColorRef c) const {
    // R2_WHITE is settled here by replacing the colour, so FillRuns needs a special case only for
    // not-xor.
    return rop_ == R2_WHITE ? kWhite : Colour(c);
}

TPenPattern TWebDC::Pattern() const {
    return StylePattern(pen_.style, CosmeticPen());
}

// Right and bottom are exclusive. A clip rectangle that misses the buffer gives left >= right or
// top >= bottom, and the loops in FillRuns then do nothing.
TRasterClip TWebDC::Visible() const {
    TRasterClip clip{0, 0, width_, height_};
    if (clipped_) {
        clip.left = std::max(clip.left, clip_.left);
        clip.top = std::max(clip.top, clip_.top);
        clip.right = std::min(clip.right, clip_.right);
        clip.bottom = std::min(clip.bottom, clip_.bottom);
    }
    return clip;
}

TRasterBox TWebDC::Box(int left, int top, int right, int bottom) const {
    const TRasterClip visible = Visible();
    return {left, top, right, bottom, visible.top, visible.bottom};
}

TRasterClip TWebDC::LineClip() const {
    TRasterClip clip = Visible();
    if (!CosmeticPen()) {
        // A wide line whose middle runs just outside the visible area can still reach into it, so
        // its path is kept for a pen's width beyond each edge. FillRuns cuts off the surplus
        // later.
        const int margin = pen_.width;
        clip = {clip.left - margin, clip.top - margin, clip.right + margin, clip.bottom + margin};
    }
    return clip;
}

bool TWebDC::Inside(int x, int y) const {
    // The buffer's bounds are tested apart from the clip, because a clip rectangle may extend past
    // the buffer and At needs a valid position.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return false;
    }
    return !clipped_ || clip_.Contains({x, y});
}

void TWebDC::FillRuns(const TRunList& runs, std::uint32_t colour) {
    const TRasterClip visible = Visible();
    const bool notXor = rop_ == R2_NOTXORPEN;
    for (const TRun& run : runs.Runs()) {
        const int x0 = std::max(run.x, visible.left);
        const int x1 = std::min(run.x + run.w, visible.right);
        const int y0 = std::max(run.y, visible.top);
        const int y1 = std::min(run.y + run.h, visible.bottom);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                std::uint32_t& p = At(x, y);
                // Drawing the same runs twice in not-xor mode restores the picture: black on white
                // gives ~(0 ^ FFFFFF) = 0, and black again gives ~(0 ^ 0) = FFFFFF. A pixel listed
                // twice in one call would cancel itself the same way. The top byte is forced on
                // because the inversion would otherwise disturb it.
                p = notXor ? (~(colour ^ p) | kOpaque) : colour;
            }
        }
    }
}

TRunList TWebDC::Widened(const TRunList& path) const {
    TRunList out;
    if (path.Empty()) {
        return out;
    }
    // A wide pen covers the pixels whose centres lie within half its width of the path; each
    // pixel goes in once so that not-xor drawing stays reversible.
    const int w = std::max<int>(pen_.width, 1);
    const double half = w / 2.0;
    // An even width has no middle pixel: its centre lies between two.
    const double centre = w % 2 == 0 ? -0.5 : 0.0;
    // For w = 4 the offsets run from -2 to 1 and lie 0.5 or 1.5 from the centre. The corners have
    // 2.25 + 2.25 = 4.5, more than 2 * 2 = 4, so the stamp is a 4 by 4 square without its corners.
    // For w = 3 the corners have 2, within 2.25, and the full 3 by 3 square remains.
    const int reach = w / 2;
    int left = 1 << 30, top = 1 << 30, right = -(1 << 30), bottom = -(1 << 30);
    for (const TRun& r : path.Runs()) {
        left = std::min(left, r.x - reach);
        top = std::min(top, r.y - reach);
        right = std::max(right, r.x + r.w + reach);
        bottom = std::max(bottom, r.y + r.h + reach);
    }
    // The box is cut to the buffer plus one pixel on each side, which bounds the mask's memory
    // however far the path runs outside. The stamp drops whatever falls beyond the box, so its
    // index into the mask stays in range.
    left = std::max(left, -1);
    top = std::max(top, -1);
    right = std::min(right, width_ + 1);
    bottom = std::min(bottom, height_ + 1);
    if (right <= left || bottom <= top) {
        return out;
    }
    const int bw = right - left;
    std::vector<std::uint8_t> mask(
        static_cast<std::size_t>(bw) * static_cast<std::size_t>(bottom - top), 0);
    const auto stamp = [&](int cx, int cy) {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                const int x = cx + dx;
                const int y = cy + dy;
                const double u = dx - centre;
                const double v = dy - centre;
                if (u * u + v * v <= half * half && dx <= (w - 1) / 2 && dy <= (w - 1) / 2 &&
                    x >= left && x < right && y >= top && y < bottom) {
                    mask[static_cast<std::size_t>((y - top) * bw + (x - left))] = 1;
                }
            }
        }
    };
    // Neighbouring stamps overlap heavily. Marking them in the mask first and collecting the marks
    // afterwards is what lists each pixel once.
    for (const TRun& r : path.Runs()) {
        for (int y = r.y; y < r.y + r.h; ++y) {
            for (int x = r.x; x < r.x + r.w; ++x) {
                stamp(x, y);
            }
        }
    }
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (mask[static_cast<std::size_t>((y - top) * bw + (x - left))] != 0) {
                out.AddPixel(x, y);
            }
        }
    }
    return out;
}

void TWebDC::MoveTo(int x, int y) {
    position_ = {x, y};
    // A new start point also starts the dash pattern afresh.
    linePattern_ = Pattern();
}

void TWebDC::LineTo(int x, int y) {
    const TPenPattern pattern = Pattern();
    // The stored pattern is replaced only when the pen's on and off lengths differ from it, so
    // successive LineTo calls with one pen keep using the same pattern object instead of starting
    // a new one at each corner.
    if (pattern.on != linePattern_.on || pattern.off != linePattern_.off) {
        linePattern_ = pattern;
    }
    if (pen_.style != PS_NULL) {
        TRunList runs;
        RasterLine(position_.x, position_.y, x, y, linePattern_, runs, LineClip());
        if (!CosmeticPen()) {
            // A wide line includes its end point, as a round-capped pen does.
            runs.AddPixel(x, y);
            runs = Widened(runs);
        }
        FillRuns(runs, DrawColour(pen_.colour));
    }
    // The position moves on even with a null pen, so invisible segments still lead to the right
    // starting point for the next one.
    position_ = {x, y};
}

void TWebDC::Polyline(const TPoint* points, int count) {
    if (count < 2 || pen_.style == PS_NULL) {
        return;
    }
    TPenPattern pattern = Pattern();
    // All segments are gathered in one list and widened together, so the joints of a wide line are
    // painted once even in not-xor mode. Unlike LineTo, this neither reads nor moves the current
    // position.
    TRunList runs;
    const TRasterClip clip = LineClip();
    for (int i = 0; i + 1 < count; ++i) {
        RasterLine(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, pattern, runs, clip);
    }
    if (!CosmeticPen()) {
        runs.AddPixel(points[count - 1].x, points[count - 1].y);
        runs = Widened(runs);
    }
    FillRuns(runs, DrawColour(pen_.colour));
}

void TWebDC::Rectangle(int left, int top, int right, int bottom) {
    if (!NormaliseBox(left, top, right, bottom)) {
        return;
    }
    const bool hasPen = pen_.style != PS_NULL;
    const bool hasBrush = brush_.style != BS_NULL;
    // Outlines are made whole: a wide pen widens them, and the fill keeps to the clip.
    const TShapeRuns runs =
        RasterRectangle(Box(left, top, right, bottom), hasPen, hasBrush, Pattern(), {});
    // The fill goes first, because a wide outline also reaches inwards and must end up on top of
    // it.
    FillRuns(runs.brush, DrawColour(brush_.colour));
    FillRuns(CosmeticPen() ? runs.pen : Widened(runs.pen), DrawColour(pen_.colour));
}

void TWebDC::Ellipse(int left, int top, int right, int bottom) {
    if (!NormaliseBox(left, top, right, bottom)) {
        return;
    }
    const bool hasPen = pen_.style != PS_NULL;
    const bool hasBrush = brush_.style != BS_NULL;
    const TShapeRuns runs =
        RasterFilledEllipse(Box(left, top, right, bottom), hasPen, hasBrush, Pattern());
    FillRuns(runs.brush, DrawColour(brush_.colour));
    FillRuns(CosmeticPen() ? runs.pen : Widened(runs.pen), DrawColour(pen_.colour));
}

void TWebDC::Polygon(const TPoint* points, int count) {
    if (count < 2) {
        return;
    }
    // RasterPolygon takes the coordinates as two separate arrays. The zero box in the call below
    // adds only the visible rows.
    std::vector<int> xs(static_cast<std::size_t>(count));
    std::vector<int> ys(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        xs[static_cast<std::size_t>(i)] = points[i].x;
        ys[static_cast<std::size_t>(i)] = points[i].y;
    }
    const TShapeRuns runs = RasterPolygon(xs.data(), ys.data(), count, pen_.style != PS_NULL,
                                          brush_.style != BS_NULL, Pattern(), {}, Box(0, 0, 0, 0));
    FillRuns(runs.brush, DrawColour(brush_.colour));
    FillRuns(CosmeticPen() ? runs.pen : Widened(runs.pen), DrawColour(pen_.colour));
}

void TWebDC::Arc(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4) {
    // An arc has no interior, so without a pen there is nothing to draw and the brush is not
    // consulted.
    if (!NormaliseBox(left, top, right, bottom) || pen_.style == PS_NULL) {
        return;
    }
    TPenPattern pattern = Pattern();
    TRunList runs;
    RasterArc(Box(left, top, right, bottom), x3, y3, x4, y4, pattern, runs);
    FillRuns(CosmeticPen() ? runs : Widened(runs), DrawColour(pen_.colour));
}

void TWebDC::FillRect(const TRect& r, const TLogBrush& brush) {
    if (brush.style == BS_NULL) {
        return;
    }
    // Filling copies the brush whatever the mix mode.
    const int saved = std::exchange(rop_, R2_COPYPEN);
    TRunList area;
    // Swapped corners are accepted: left 30 and right 10 give a run starting at 10 with width 20.
    area.Add({std::min(r.left, r.right), std::min(r.top, r.bottom), std::abs(r.Width()),
              std::abs(r.Height())});
    FillRuns(area, Colour(brush.colour));
    // The caller's mix mode must come back, since rop_ is shared by all later drawing.
    rop_ = saved;
}

void TWebDC::SetClipRect(const TRect& r) {
    // The new rectangle replaces the former clip; the two are not intersected.
    clip_ = r;
    clipped_ = true;
}

int TWebDC::PixelSize(const TLogFont& font) {
    // A negative height already gives the em size, so it needs no search. A positive one is the
    // height of the whole cell.
    if (font.height < 0) {
        return -font.height;
    }
    // The search may measure the font many times, so its result is kept under the values that
    // affect it: height, weight, slant and face.
    const std::string key = std::to_string(font.height) + '/' + std::to_string(font.weight) +
                            (font.italic ? "i" : "") + font.face;
    if (const auto found = pixelSizes_.find(key); found != pixelSizes_.end()) {
        return found->second;
    }
    // The cell includes the leading above the letters; shrink the em until the cell fits.
    const int cell = std::max(font.height, 1);
    int size = cell;
    // If size 16 measures 19 high, 15 measures 17 and 14 measures 16, a cell of 16 ends at 14. The
    // search stops at 1 even if that still does not fit.
    while (size > 1 && glyphs_.Metrics(font, size).height > cell) {
        --size;
    }
    pixelSizes_[key] = size;
    return size;
}

TSize TWebDC::GetTabbedTextExtent(std::string_view text) {
    const int size = PixelSize(font_);
    const TGlyphSource::TMetrics m = glyphs_.Metrics(font_, size);
    // Uses the same size, tab distance and advances as TabbedTextOut, so the measured width
    // matches where the drawn text ends. Nothing is drawn here, hence the empty piece function.
    const int width = LayOutTabbed(
        text, 8 * m.averageWidth,
        [&](const std::string& s) { return glyphs_.Advance(font_, size, s); },
        [](int, const std::string&) {});
    return {width, m.height};
}

void TWebDC::TabbedTextOut(int x, int y, std::string_view text) {
    const int size = PixelSize(font_);
    const TGlyphSource::TMetrics m = glyphs_.Metrics(font_, size);
    const std::uint32_t colour = Colour(textColour_);
    LayOutTabbed(
        text, 8 * m.averageWidth,
        [&](const std::string& s) { return glyphs_.Advance(font_, size, s); },
        [&](int offset, const std::string& part) {
            // Glyphs may reach a little beyond their advance.
            const int w = glyphs_.Advance(font_, size, part) + m.averageWidth;
            const int h = m.height;
            const std::vector<std::uint8_t> mask = glyphs_.Mask(font_, size, part, w, h);
            // A mask of another size could not be indexed as w by h. Only this piece is skipped;
            // the layout goes on with the next one.
            if (mask.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {
                return;
            }
            // Text ignores the mix mode, as on the old platform.
            for (int j = 0; j < h; ++j) {
                for (int i = 0; i < w; ++i) {
                    const int px = x + offset + i;
                    const int py = y + j;
                    // Any nonzero mask value counts as full ink, so there are no blended edges,
                    // and the background between the letters stays untouched.
                    if (mask[static_cast<std::size_t>(j * w + i)] != 0 && Inside(px, py)) {
                        At(px, py) = colour;
                    }
                }
            }
        });
}

std::unique_ptr<TDC> TWebDC::CreateCompatibleMonochrome(int width, int height) {
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    // The new context borrows the same glyph source, which must outlive both.
    return std::make_unique<TWebDC>(width, height, glyphs_, true);
}

bool TWebDC::BitBlt(int x, int y, int w, int h, TDC& source, int sx, int sy, std::uint32_t rop) {
    if (w <= 0 || h <= 0) {
        return true;
    }
    auto* from = dynamic_cast<TWebDC*>(&source);
    // WHITENESS needs no source, so from may be null in that case; the loop must leave such pixels
    // before it reads from. For the other operations, false means that the source type or the
    // operation is not supported.
    if (rop != WHITENESS && (!from || (rop != SRCCOPY && rop != PSO && rop != DPSOXN))) {
        return false;
    }
    // A monochrome source is 0 for black and all ones for white in every colour channel.
    const std::uint32_t pattern = Colour(brush_.colour) & 0xFFFFFFu;
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const int dx = x + i;
            const int dy = y + j;
            if (!Inside(dx, dy)) {
                continue;
            }
            std::uint32_t& d = At(dx, dy);
            if (rop == WHITENESS) {
                d = kWhite;
                continue;
            }
            const int fx = sx + i;
            const int fy = sy + j;
            std::uint32_t bits = 0xFFFFFFu;  // outside the source counts as white
            // White outside the source suits the masks: with DPSOXN it leaves the target as it
            // was, and with PSO it gives white.
            if (fx >= 0 && fy >= 0 && fx < from->width_ && fy < from->height_) {
                bits = from->At(fx, fy) & 0xFFFFFFu;
                if (from->monochrome_) {
                    bits = (bits & 0xFFu) >= 128 ? 0xFFFFFFu : 0u;
                }
            }
            const std::uint32_t s = rop == SRCCOPY ? bits : (pattern | bits);
            // DPSOXN inverts the target against pattern | source. With a black brush, a black
            // source pixel gives ~(d ^ 0), the inverse of d, while a white one gives ~(d ^
            // FFFFFF), which is d itself.
            d = rop == DPSOXN ? (~(d ^ s) | kOpaque) : (s | kOpaque);
        }
    }
    return true;
}

int TWebDC::DeviceCaps(TDeviceCap cap) const {
    constexpr int dpi = 96;
    switch (cap) {
        case TDeviceCap::HorzRes:
            return width_;
        case TDeviceCap::VertRes:
            return height_;
        case TDeviceCap::LogPixelsX:
        case TDeviceCap::LogPixelsY:
            return dpi;
        case TDeviceCap::HorzSizeMm:
            // An inch is 25.4 mm, written as 254 / 10 to stay in whole numbers. Multiplying first
            // keeps the precision: 960 pixels give 254 mm, 800 give 211 after rounding down.
            return width_ * 254 / (dpi * 10);
        case TDeviceCap::VertSizeMm:
            return height_ * 254 / (dpi * 10);
    }
    return 0;
}

bool TWebDC::DrawBitmap(int left, int top, const TBitmap& bitmap) {
    if (!bitmap.Valid()) {
        return false;
    }
    for (int j = 0; j < bitmap.height; ++j) {
        for (int i = 0; i < bitmap.width; ++i) {
            // Each pixel is tested on its own, so a bitmap may hang over any edge or start at
            // negative coordinates.
            if (Inside(left + i, top + j)) {
                // The bitmap holds 0x00RRGGBB, the buffer R, G, B, A in memory.
                const std::uint32_t p = bitmap.Pixel(i, j);
                // Red and blue change places and green stays: 0x00123456 becomes 0xFF563412. The
                // mix mode plays no part, and a monochrome context gets no threshold here.
                At(left + i, top + j) =
                    kOpaque | ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
            }
        }
    }
    return true;
}

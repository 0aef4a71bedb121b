/*
 * Turns drawing calls into lines of TikZ text instead of pixels. The drawing methods format
 * coordinates through At and Length, take their options from the selected pen, brush and raster
 * mode, and append finished statements to out_, which Paths() returns. Options are read at the
 * moment of the call, so pen, brush, colour and clip must be set before the shape they apply to.
 * The measure_ context only keeps the font and measures text. A clip rectangle opens a TikZ scope
 * that stays open until ClearClipRect, so the clip must be cleared before the paths are used.
 */
#include "print/tikz_dc.h"

#include <QFontMetrics>
#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/number_text.h"
#include "platform/qt/qt_font.h"

namespace {

// An inch is 72.27 TeX points or 2.54 cm, which makes about 28.45 points to the centimetre.
constexpr double kPointsPerCm = 72.27 / 2.54;

// With a point whatever the locale: TeX reads nothing else.
std::string Number(double v) {
    // Values that would round to zero at three decimals become 0 first, so -0.0002 does not come
    // out with a minus sign.
    return FixedText(std::abs(v) < 0.0005 ? 0.0 : v, 0, 3);
}

// The characters that TeX reads as commands, written so that they print as themselves.
std::string Escaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The degree sign is two bytes in UTF-8, and the extra ++i consumes the second. At the
        // last byte substr yields one character, which cannot match.
        if (text.substr(i, 2) == "\xC2\xB0") {
            out += "\\ensuremath{^\\circ}";
            ++i;
            continue;
        }
        switch (c) {
            case '\\':
                out += "\\textbackslash{}";
                break;
            case '{':
            case '}':
            case '#':
            case '$':
            case '%':
            case '&':
            case '_':
                out += '\\';
                out += c;
                break;
            case '~':
                out += "\\textasciitilde{}";
                break;
            case '^':
                out += "\\textasciicircum{}";
                break;
            case '\t':
                out += "\\quad{}";
                break;
            case '<':
            case '>':
            case '|':
                // In TeX's default text encoding these three print as other characters, so they
                // are set in math mode.
                out += "\\ensuremath{";
                out += c == '|' ? "\\vert" : std::string(1, c);
                out += '}';
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

// The measuring image is one pixel in size because nothing is painted on it. Its resolution is the
// window's in pixels per inch, so text measures as it does there.
TTikzDC::TTikzDC(double pixelsPerCm, TSize area)
    : pixelsPerCm_(pixelsPerCm), area_(area), measure_(1, 1, pixelsPerCm * 2.54) {}

int TTikzDC::SetROP2(int mode) {
    // Hands back the previous mode, so that a caller can restore it.
    return std::exchange(rop_, mode);
}

// The sign of y flips because pixels count downwards and TikZ upwards: at 40 pixels per cm, (80,
// 20) becomes 2 and -0.5.
std::string TTikzDC::At(double x, double y) const {
    return "(" + Number(x / pixelsPerCm_) + "," + Number(-y / pixelsPerCm_) + ")";
}

std::string TTikzDC::Length(double pixels) const {
    return Number(pixels / pixelsPerCm_) + "cm";
}

std::string TTikzDC::Colour(TColorRef c) const {
    // A path has no raster operations, so R2_WHITE is the one mode that changes the output. Pens,
    // fills and text all get their colour here and turn white together.
    if (rop_ == R2_WHITE) {
        c = RGB(255, 255, 255);
    }
    return "{rgb,255:red," + std::to_string(GetRValue(c)) + ";green," +
           std::to_string(GetGValue(c)) + ";blue," + std::to_string(GetBValue(c)) + "}";
}

// A width of 0 still draws a line one pixel wide. Dashes are written for pens up to one pixel;
// wider pens and other styles come out solid. At 40 pixels per cm PS_DASH gives 0.45 cm on and
// 0.15 cm off.
std::string TTikzDC::PenOptions() const {
    if (pen_.style == PS_NULL) {
        return "draw=none";
    }
    std::string options =
        "draw=" + Colour(pen_.colour) + ",line width=" + Length(std::max<int>(pen_.width, 1));
    // The window's dash patterns, in its pixels.
    if (pen_.width <= 1 && pen_.style == PS_DASH) {
        options += ",dash pattern=on " + Length(18) + " off " + Length(6);
    } else if (pen_.width <= 1 && pen_.style == PS_DOT) {
        options += ",dash pattern=on " + Length(3) + " off " + Length(3);
    }
    return options;
}

std::string TTikzDC::FillOptions() const {
    // The leading comma joins this to PenOptions, which never returns an empty string.
    return brush_.style == BS_NULL ? std::string() : ",fill=" + Colour(brush_.colour);
}

void TTikzDC::Shape(const std::string& path) {
    out_ << "\\path[" << PenOptions() << FillOptions() << "] " << path << ";\n";
}

void TTikzDC::LineTo(int x, int y) {
    if (pen_.style != PS_NULL) {
        out_ << "\\path[" << PenOptions() << "] " << At(position_.x, position_.y) << " -- "
             << At(x, y) << ";\n";
    }
    // The position moves even without a pen, so that the next LineTo starts in the right place.
    position_ = {x, y};
}

// Neither reads nor moves the current position, and the brush plays no part.
void TTikzDC::Polyline(const TPoint* points, int count) {
    if (count < 2 || pen_.style == PS_NULL) {
        return;
    }
    out_ << "\\path[" << PenOptions() << "] " << At(points[0].x, points[0].y);
    for (int i = 1; i < count; ++i) {
        out_ << " -- " << At(points[i].x, points[i].y);
    }
    out_ << ";\n";
}

// The right and bottom coordinates lie outside a shape, so its outline ends a pixel before
// them, as in the program's own vector pictures.
void TTikzDC::Rectangle(int left, int top, int right, int bottom) {
    if (left == right || top == bottom) {
        return;
    }
    // The corners may come in any order. At 40 pixels per cm, (0, 0, 41, 21) reaches to pixel (40,
    // 20), which is 1 cm right and 0.5 cm down.
    Shape(At(std::min(left, right), std::min(top, bottom)) + " rectangle " +
          At(std::max(left, right) - 1, std::max(top, bottom) - 1));
}

void TTikzDC::Ellipse(int left, int top, int right, int bottom) {
    if (left == right || top == bottom) {
        return;
    }
    // The half pixels keep the outline on the same edges as Rectangle: left 0 and right 41 give
    // radius 20 around 20, from 0 to 40.
    const double rx = std::abs(right - left) / 2.0 - 0.5;
    const double ry = std::abs(bottom - top) / 2.0 - 0.5;
    Shape(At((left + right) / 2.0 - 0.5, (top + bottom) / 2.0 - 0.5) +
          " ellipse [x radius=" + Length(rx) + ",y radius=" + Length(ry) + "]");
}

void TTikzDC::Polygon(const TPoint* points, int count) {
    if (count < 2) {
        return;
    }
    std::string path;
    for (int i = 0; i < count; ++i) {
        path += At(points[i].x, points[i].y) + " -- ";
    }
    // "cycle" draws the closing edge, so the first point need not be repeated at the end.
    Shape(path + "cycle");
}

// Draws the outline alone, counter-clockwise from the ray through (x3, y3) to the ray through (x4,
// y4). The rays give directions; their points need not lie on the ellipse.
void TTikzDC::Arc(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4) {
    if (left == right || top == bottom || pen_.style == PS_NULL) {
        return;
    }
    const double cx = (left + right) / 2.0 - 0.5;
    const double cy = (top + bottom) / 2.0 - 0.5;
    const double rx = std::abs(right - left) / 2.0 - 0.5;
    const double ry = std::abs(bottom - top) / 2.0 - 0.5;
    // The ellipse's parameter of the rays, counter-clockwise on the screen, in degrees.
    const auto parameter = [&](int x, int y) {
        // Each offset is scaled by the other radius because TikZ wants the ellipse's parameter,
        // not the ray's angle. With rx 20 and ry 10, a ray 10 right and 10 up gives atan2(200,
        // 100), about 63.4 degrees instead of 45.
        return std::atan2((cy - y) * rx, (x - cx) * ry) * 180.0 / std::numbers::pi;
    };
    const double start = parameter(x3, y3);
    double end = parameter(x4, y4);
    // The end must exceed the start to run counter-clockwise: 90 and -90 become 90 and 270. Equal
    // rays give a full turn.
    while (end <= start) {
        end += 360;
    }
    // A TikZ arc begins at the current point, so the path first goes to the ellipse's point at the
    // start parameter.
    const double t = start * std::numbers::pi / 180.0;
    out_ << "\\path[" << PenOptions() << "] " << At(cx + rx * std::cos(t), cy - ry * std::sin(t))
         << " arc [start angle=" << Number(start) << ",end angle=" << Number(end)
         << ",x radius=" << Length(rx) << ",y radius=" << Length(ry) << "];\n";
}

// Uses the brush passed in, not the selected one. No pixel is taken off at the right and bottom,
// since a fill reaches up to those edges.
void TTikzDC::FillRect(const TRect& r, const TLogBrush& brush) {
    if (brush.style == BS_NULL || r.left == r.right || r.top == r.bottom) {
        return;
    }
    out_ << "\\fill["
         << "fill=" << Colour(brush.colour) << "] " << At(r.left, r.top) << " rectangle "
         << At(r.right, r.bottom) << ";\n";
}

void TTikzDC::SetClipRect(const TRect& r) {
    // TikZ intersects a new clip with the one in force, so the old scope must end before another
    // rectangle can replace it.
    ClearClipRect();
    out_ << "\\begin{scope}\n\\clip " << At(r.left, r.top) << " rectangle " << At(r.right, r.bottom)
         << ";\n";
    clipped_ = true;
}

void TTikzDC::ClearClipRect() {
    // The flag keeps every \end{scope} paired with a \begin{scope}, however often this is called.
    if (clipped_) {
        out_ << "\\end{scope}\n";
        clipped_ = false;
    }
}

void TTikzDC::TabbedTextOut(int x, int y, std::string_view text) {
    // On the window's baseline, in the window's pixel size.
    const QFont font = FontFromLogFont(measure_.CurrentFont());
    // Metrics are taken for the measuring image, so that the ascent fits its resolution. The cast
    // is there because QFontMetrics wants a non-const paint device.
    const QFontMetrics metrics(font, &const_cast<QImage&>(measure_.Image()));
    // Qt reports a pixel size of -1 for a font sized in points; the line height then stands in.
    const double pixels = font.pixelSize() > 0 ? font.pixelSize() : metrics.height();
    // 16 pixels at 40 per cm are 0.4 cm, about 11.38 points.
    const double points = pixels / pixelsPerCm_ * kPointsPerCm;
    const TLogFont logFont = measure_.CurrentFont();
    // y is the top of the text, while the node is anchored at the left end of its baseline, hence
    // the added ascent.
    out_ << "\\node[anchor=base west,inner sep=0pt,text=" << Colour(textColour_)
         << ",font=" << (logFont.weight >= 600 ? "\\bfseries" : "")
         << (logFont.italic ? "\\itshape" : "") << "\\fontsize{" << Number(points) << "pt}{"
         << Number(points * 1.2) << "pt}\\selectfont] at " << At(x, y + metrics.ascent()) << " {"
         << Escaped(text) << "};\n";
}

int TTikzDC::DeviceCaps(TDeviceCap cap) const {
    const double dpi = pixelsPerCm_ * 2.54;
    switch (cap) {
        case TDeviceCap::HorzRes:
            return area_.cx;
        case TDeviceCap::VertRes:
            return area_.cy;
        case TDeviceCap::LogPixelsX:
        case TDeviceCap::LogPixelsY:
            return static_cast<int>(std::lround(dpi));
        case TDeviceCap::HorzSizeMm:
            // Ten millimetres to the centimetre: 1024 pixels at 40 per cm report 256 mm.
            return static_cast<int>(std::lround(area_.cx * 10 / pixelsPerCm_));
        case TDeviceCap::VertSizeMm:
            return static_cast<int>(std::lround(area_.cy * 10 / pixelsPerCm_));
    }
    return 0;
}

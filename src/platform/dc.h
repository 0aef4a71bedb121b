#pragma once
// Device context: what the drawing code paints through. On the screen it paints into the
// drawing window's persistent backing image, where a picture stays until it is overwritten;
// printers and vector pictures get their own implementations.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/types.h"

// Binary raster operations (mix modes) used by the program.
enum : int {
    R2_NOTXORPEN = 10,  // pen XNOR destination: drawing twice restores the picture
    R2_COPYPEN = 13,
    R2_WHITE = 16,
};

// Ternary raster operations for BitBlt.
enum : std::uint32_t {
    SRCCOPY = 0x00CC0020,
    PSO = 0x00FC008A,     // brush OR source
    DPSOXN = 0x00A90189,  // NOT (destination XOR (brush OR source))
    WHITENESS = 0x00FF0062,
};

enum : std::int16_t { PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_NULL = 5 };
enum : std::uint16_t { BS_SOLID = 0, BS_NULL = 1 };

struct TLogPen {
    std::int16_t style = PS_SOLID;
    std::int16_t width = 0;  // 0 draws one pixel wide
    TColorRef colour = 0;
    friend bool operator==(const TLogPen&, const TLogPen&) = default;
};

struct TLogBrush {
    std::uint16_t style = BS_SOLID;
    TColorRef colour = 0;
    std::int16_t hatch = 0;
    friend bool operator==(const TLogBrush&, const TLogBrush&) = default;
};

// The logical font description the program asks for; the face name is matched by fontconfig.
struct TLogFont {
    int height = 16;  // pixel height of the character cell
    int weight = 400;
    bool italic = false;
    std::string face = "Arial";
    friend bool operator==(const TLogFont&, const TLogFont&) = default;
};

enum class TDeviceCap {
    HorzRes,     // width in device units
    VertRes,     // height in device units
    LogPixelsX,  // device units per inch
    LogPixelsY,
    HorzSizeMm,  // width in millimetres
    VertSizeMm,
};

class TDC {
  public:
    virtual ~TDC() = default;

    virtual void SelectPen(const TLogPen& pen) = 0;
    virtual void SelectBrush(const TLogBrush& brush) = 0;
    virtual TLogPen CurrentPen() const = 0;
    virtual TLogBrush CurrentBrush() const = 0;
    // Returns the previous mix mode.
    virtual int SetROP2(int mode) = 0;
    virtual int GetROP2() const = 0;

    virtual void MoveTo(int x, int y) = 0;
    // Draws from the current position up to, not including, (x, y) and moves there.
    virtual void LineTo(int x, int y) = 0;
    virtual void Polyline(const TPoint* points, int count) = 0;
    // Filled shapes use the current brush inside and the current pen on the outline; the
    // right and bottom coordinates lie outside the shape.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    virtual void Polygon(const TPoint* points, int count) = 0;
    // Counter-clockwise arc of the ellipse in the box, from the ray towards (x3, y3) to the ray
    // towards (x4, y4).
    virtual void Arc(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4) = 0;
    // Fills without an outline; the right and bottom edges are left out.
    virtual void FillRect(const TRect& r, const TLogBrush& brush) = 0;

    // Logical to device units from now on: device = viewportOrg + (logical − windowOrg) ×
    // viewportExt / windowExt. False, and nothing changes, where the context cannot scale.
    virtual bool SetMapping(TPoint windowOrg, TSize windowExt, TPoint viewportOrg,
                            TSize viewportExt) {
        (void)windowOrg, (void)windowExt, (void)viewportOrg, (void)viewportExt;
        return false;
    }

    // Restricts all later output, in the units in force when it is set; ClearClipRect lifts it.
    virtual void SetClipRect(const TRect& r) = 0;
    virtual void ClearClipRect() = 0;

    virtual void SelectFont(const TLogFont& font) = 0;
    virtual TLogFont CurrentFont() const = 0;
    virtual void SetTextColor(TColorRef c) = 0;
    // Tabs expand at the default spacing (eight average character widths).
    virtual TSize GetTabbedTextExtent(std::string_view text) = 0;
    // Text in the text colour on a transparent background, top-left at (x, y).
    virtual void TabbedTextOut(int x, int y, std::string_view text) = 0;

    // A monochrome memory context of the given size, white when created, that text can be
    // written into and then blitted with a ternary operation. Null when it cannot be made.
    virtual std::unique_ptr<TDC> CreateCompatibleMonochrome(int width, int height) = 0;
    // Copies a w × h rectangle of source (at sx, sy) to (x, y) through rop, which combines
    // destination, this context's current brush and source (black source pixels are 0).
    virtual bool BitBlt(int x, int y, int w, int h, TDC& source, int sx, int sy,
                        std::uint32_t rop) = 0;

    virtual int DeviceCaps(TDeviceCap cap) const = 0;

    // Copies a bitmap with its top-left corner at (left, top); false when it cannot be drawn.
    virtual bool DrawBitmap(int /*left*/, int /*top*/, const TBitmap& /*bitmap*/) { return false; }
};

// Copies the bitmap so that its centre lies at (x, y).
inline bool DrawBitmapCentred(TDC& dc, const TBitmap& bitmap, int x, int y) {
    return dc.DrawBitmap(x - bitmap.width / 2, y - bitmap.height / 2, bitmap);
}

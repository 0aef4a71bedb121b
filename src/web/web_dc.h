#pragma once
// The device context of the web page: the drawing window's backing image as an RGBA buffer that
// the page copies onto its canvas. One-pixel pens follow the old platform's pixel rules through
// the same rasteriser as the desktop's screen, and the not-xor mix mode acts per pixel.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/dc.h"
#include "platform/pixel_raster.h"

// Where the letters come from: the page's browser, or nothing in a program without one.
class TGlyphSource {
  public:
    virtual ~TGlyphSource() = default;
    // Pixel metrics of a font at a pixel size: ascent + descent, and the average width.
    struct TMetrics {
        int height = 0;
        int ascent = 0;
        int averageWidth = 0;
    };
    virtual TMetrics Metrics(const TLogFont& font, int pixelSize) = 0;
    virtual int Advance(const TLogFont& font, int pixelSize, const std::string& text) = 0;
    // The text's mask in a w × h box, the baseline at ascent: one byte per pixel, non-zero
    // where a letter covers the pixel.
    virtual std::vector<std::uint8_t> Mask(const TLogFont& font, int pixelSize,
                                           const std::string& text, int w, int h) = 0;
};

class TWebDC : public TDC {
  public:
    TWebDC(int width, int height, TGlyphSource& glyphs, bool monochrome = false);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Row by row from the top, bytes R, G, B, A as an HTML canvas takes them.
    const std::uint32_t* Pixels() const { return pixels_.data(); }
    void Clear();

    void SelectPen(const TLogPen& pen) override { pen_ = pen; }
    void SelectBrush(const TLogBrush& brush) override { brush_ = brush; }
    TLogPen CurrentPen() const override { return pen_; }
    TLogBrush CurrentBrush() const override { return brush_; }
    int SetROP2(int mode) override;
    int GetROP2() const override { return rop_; }

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polyline(const TPoint* points, int count) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Polygon(const TPoint* points, int count) override;
    void Arc(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4) override;
    void FillRect(const TRect& r, const TLogBrush& brush) override;

    void SetClipRect(const TRect& r) override;
    void ClearClipRect() override { clipped_ = false; }

    void SelectFont(const TLogFont& font) override { font_ = font; }
    TLogFont CurrentFont() const override { return font_; }
    void SetTextColor(TColorRef c) override { textColour_ = c; }
    TSize GetTabbedTextExtent(std::string_view text) override;
    void TabbedTextOut(int x, int y, std::string_view text) override;

    std::unique_ptr<TDC> CreateCompatibleMonochrome(int width, int height) override;
    bool BitBlt(int x, int y, int w, int h, TDC& source, int sx, int sy,
                std::uint32_t rop) override;
    int DeviceCaps(TDeviceCap cap) const override;
    bool DrawBitmap(int left, int top, const TBitmap& bitmap) override;

  private:
    std::uint32_t Colour(TColorRef c) const;
    std::uint32_t DrawColour(TColorRef c) const;
    bool CosmeticPen() const { return pen_.width <= 1 || pen_.style == PS_NULL; }
    TPenPattern Pattern() const;
    // The buffer, cut to the clip rectangle.
    TRasterClip Visible() const;
    TRasterBox Box(int left, int top, int right, int bottom) const;
    // Where a line can show: the visible part, widened by what a wide pen adds around its
    // path.
    TRasterClip LineClip() const;
    // Every pixel of the runs once, in the mix mode.
    void FillRuns(const TRunList& runs, std::uint32_t colour);
    // A wide pen: each pixel of the one-pixel path widened to a round dot of the pen's width.
    TRunList Widened(const TRunList& path) const;
    // The pixel size whose line height fits the font's cell, as the desktop chooses it.
    int PixelSize(const TLogFont& font);
    bool Inside(int x, int y) const;
    std::uint32_t& At(int x, int y) {
        return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                       static_cast<std::size_t>(x)];
    }

    int width_;
    int height_;
    TGlyphSource& glyphs_;
    bool monochrome_;
    std::vector<std::uint32_t> pixels_;
    TLogPen pen_;
    TLogBrush brush_;
    int rop_ = R2_COPYPEN;
    TLogFont font_;
    TColorRef textColour_ = 0;
    TPoint position_;
    TPenPattern linePattern_;
    bool clipped_ = false;
    TRect clip_;
    std::map<std::string, int> pixelSizes_;
};

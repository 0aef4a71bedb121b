#pragma once
// A device context that writes what is drawn into it as TikZ paths, in centimetres with the
// y axis upwards: a window pixel (x, y) becomes (x / pixelsPerCm, −y / pixelsPerCm). Texts
// are measured as the window measures them, so that they stand where the window has them.

#include <sstream>
#include <string>

#include "platform/qt/qt_image_dc.h"

class TTikzDC : public TDC {
  public:
    TTikzDC(double pixelsPerCm, TSize area);

    // The paths written so far, one a line.
    std::string Paths() const { return out_.str(); }

    void SelectPen(const TLogPen& pen) override { pen_ = pen; }
    void SelectBrush(const TLogBrush& brush) override { brush_ = brush; }
    TLogPen CurrentPen() const override { return pen_; }
    TLogBrush CurrentBrush() const override { return brush_; }
    int SetROP2(int mode) override;
    int GetROP2() const override { return rop_; }

    void MoveTo(int x, int y) override { position_ = {x, y}; }
    void LineTo(int x, int y) override;
    void Polyline(const TPoint* points, int count) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Polygon(const TPoint* points, int count) override;
    void Arc(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4) override;
    void FillRect(const TRect& r, const TLogBrush& brush) override;

    void SetClipRect(const TRect& r) override;
    void ClearClipRect() override;

    void SelectFont(const TLogFont& font) override { measure_.SelectFont(font); }
    TLogFont CurrentFont() const override { return measure_.CurrentFont(); }
    void SetTextColor(TColorRef c) override { textColour_ = c; }
    TSize GetTabbedTextExtent(std::string_view text) override {
        return measure_.GetTabbedTextExtent(text);
    }
    void TabbedTextOut(int x, int y, std::string_view text) override;

    std::unique_ptr<TDC> CreateCompatibleMonochrome(int width, int height) override {
        return measure_.CreateCompatibleMonochrome(width, height);
    }
    // Only direct text is written here.
    bool BitBlt(int, int, int, int, TDC&, int, int, std::uint32_t) override { return false; }
    int DeviceCaps(TDeviceCap cap) const override;

  private:
    std::string At(double x, double y) const;
    std::string Length(double pixels) const;
    std::string Colour(TColorRef c) const;
    // draw=…, line width, dashes of the current pen; "draw=none" without one.
    std::string PenOptions() const;
    std::string FillOptions() const;
    void Shape(const std::string& path);

    double pixelsPerCm_;
    TSize area_;
    TQtImageDC measure_;
    std::ostringstream out_;
    TLogPen pen_;
    TLogBrush brush_;
    int rop_ = R2_COPYPEN;
    TColorRef textColour_ = 0;
    TPoint position_;
    bool clipped_ = false;
};

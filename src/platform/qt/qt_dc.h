#pragma once
// The device context over a QPainter on any paint device. On an image without a scale the
// one-pixel pens are rasterised by the old platform's rules (right and bottom edges outside,
// LineTo without its last pixel) and the mix modes act per pixel; printers and vector pictures
// get the plain QPainter calls, where only the copy mode exists.

#include <QFont>
#include <QPainter>
#include <functional>
#include <optional>
#include <utility>

#include "platform/dc.h"
#include "platform/pixel_raster.h"

class TQtDC : public TDC {
  public:
    explicit TQtDC(QPaintDevice* device);
    ~TQtDC() override;
    TQtDC(const TQtDC&) = delete;
    TQtDC& operator=(const TQtDC&) = delete;

    // False when painting could not start on the device.
    bool Valid() const { return painter_.isActive(); }
    // Finishes the output (a printer sends its page); false when that failed.
    bool End();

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

    bool SetMapping(TPoint windowOrg, TSize windowExt, TPoint viewportOrg,
                    TSize viewportExt) override;
    void SetClipRect(const TRect& r) override;
    void ClearClipRect() override;

    void SelectFont(const TLogFont& font) override;
    TLogFont CurrentFont() const override { return font_; }
    void SetTextColor(TColorRef c) override { textColour_ = c; }
    TSize GetTabbedTextExtent(std::string_view text) override;
    void TabbedTextOut(int x, int y, std::string_view text) override;

    std::unique_ptr<TDC> CreateCompatibleMonochrome(int width, int height) override;
    bool BitBlt(int x, int y, int w, int h, TDC& source, int sx, int sy,
                std::uint32_t rop) override;

    int DeviceCaps(TDeviceCap cap) const override;
    bool DrawBitmap(int left, int top, const TBitmap& bitmap) override;

    QPainter& Painter() { return painter_; }

    // Receives the rectangle of every drawing call, so that a window can show what was drawn
    // without any caller asking for it.
    void SetChangeListener(std::function<void(const QRect&, bool clipped)> listener) {
        changed_ = std::move(listener);
    }

    // Index drawing: every pixel that a call writes takes this colour, whatever the pen, brush,
    // text colour or mix mode, so that the image tells which object wrote each pixel last.
    void SetIndexColour(std::optional<QRgb> colour) { index_ = colour; }
    // The calls that wrote pixels by exclusive-or and by copying, since the last reset.
    struct TMixCount {
        long exclusive = 0;
        long copies = 0;
    };
    TMixCount& MixCount() { return mix_; }

  protected:
    // For contexts that own their device: painting stops before the device changes and
    // starts again on the new one, without clip rectangle or mapping.
    void EndPainting();
    void BeginPainting(QPaintDevice* device);
    // Every colour becomes black or white.
    void SetMonochrome(bool on) { monochrome_ = on; }
    // Reports a rectangle that the shape drawn reaches, cut to the device; the clip rectangle
    // does not cut it, so that the report tells where the shape lies.
    void Changed(QRect r) const;

  private:
    bool PixelExact() const { return image_ != nullptr && !mapped_; }
    // A pen one pixel wide or none: the shapes are rasterised here.
    bool CosmeticPen() const { return pen_.width <= 1 || pen_.style == PS_NULL; }
    QColor Colour(TColorRef c) const;
    QColor DrawColour(TColorRef c) const;
    QPen MakePen() const;
    TPenPattern Pattern() const;
    // The pixels a call may change: the device less what the clip rectangle leaves out.
    TRasterClip Clip() const;
    TRasterBox Box(int left, int top, int right, int bottom) const;
    void UseMixMode();
    void FillRuns(const TRunList& runs, const QColor& colour);
    // The inside of a shape whose outline the QPainter pen draws: the shape shrunk by half the
    // pen width, so that no pixel is painted twice.
    TRasterBox InsideOfWideOutline(TRasterBox box) const;
    // The box a shape with the current pen may touch.
    void ChangedShape(int left, int top, int right, int bottom) const;

    QPainter painter_;
    QPaintDevice* device_ = nullptr;
    QImage* image_ = nullptr;
    bool monochrome_ = false;
    bool mapped_ = false;
    TLogPen pen_;
    TLogBrush brush_;
    int rop_ = R2_COPYPEN;
    TLogFont font_;
    QFont qfont_;
    TColorRef textColour_ = 0;
    TPoint position_;
    TPenPattern linePattern_;  // carried from one LineTo to the next
    bool clipped_ = false;
    QRect clip_;
    std::function<void(const QRect&, bool clipped)> changed_;
    std::optional<QRgb> index_;
    TMixCount mix_;
};

#pragma once
// The one text output of the drawing: names, measures and text boxes. On the screen a text is
// written black on white into a small monochrome bitmap and combined with the target through a
// ternary raster operation with the target's brush, so that it can be drawn and removed like
// the exclusive-or pictures; on printers and vector pictures it is written directly.

#include <memory>
#include <string_view>

#include "platform/dc.h"

struct TDisplaySettings;

class TTextOutput {
  public:
    explicit TTextOutput(const TDisplaySettings& settings) : settings_(settings) {}

    // Creates the memory context, its bitmap and the drawing font; Ready() tells the result.
    void Setup(TDC& screen);
    void Release();
    bool Ready() const { return ready_; }

    // The target context's brush gives the colour of the letters.
    void WriteText(TDC& target, int x, int y, std::string_view text, bool centred);
    // The extent that WriteText takes for the text in the target.
    TSize Extent(TDC& target, std::string_view text);
    void SetDirect(bool on) { direct_ = on; }
    bool Direct() const { return direct_; }

    static TLogFont DrawingFont();

    int LastX() const { return lastX_; }
    int LastY() const { return lastY_; }
    int LastWidth() const { return lastWidth_; }
    int LastHeight() const { return lastHeight_; }
    int LineHeight() const { return lineHeight_; }

  private:
    bool EnsureBitmap(TDC& target, int width, int height);

    const TDisplaySettings& settings_;
    bool ready_ = false;
    bool direct_ = false;
    std::unique_ptr<TDC> memory_;
    int bitmapWidth_ = 0;
    int bitmapHeight_ = 0;
    int lastWidth_ = 0;
    int lastHeight_ = 0;
    int lineHeight_ = 0;
    int lastX_ = 0;
    int lastY_ = 0;
};

#include "styles/text_output.h"

#include <algorithm>

#include "settings/display_settings.h"

namespace {

constexpr int kBitmapWidth = 1280;
constexpr int kBitmapHeight = 32;
const TLogBrush kWhite{BS_SOLID, RGB(255, 255, 255), 0};

}  // namespace

TLogFont TTextOutput::DrawingFont() {
    TLogFont font;
    font.height = 16;
    font.weight = 600;
    font.face = "Arial";
    return font;
}

void TTextOutput::Setup(TDC& screen) {
    ready_ = false;
    if (!EnsureBitmap(screen, kBitmapWidth, kBitmapHeight)) {
        return;
    }
    memory_->FillRect({0, 0, kBitmapWidth - 1, kBitmapHeight - 1}, kWhite);
    memory_->SelectFont(DrawingFont());
    lineHeight_ = memory_->GetTabbedTextExtent("MyFontHeight").cy;
    ready_ = true;
    direct_ = false;
}

void TTextOutput::Release() {
    memory_.reset();
    bitmapWidth_ = bitmapHeight_ = 0;
    ready_ = false;
}

// A text larger than the bitmap gets a larger one, so that long names and wide text-box lines
// are never cut.
bool TTextOutput::EnsureBitmap(TDC& target, int width, int height) {
    if (memory_ && width <= bitmapWidth_ && height <= bitmapHeight_) {
        return true;
    }
    const int w = std::max(width, bitmapWidth_);
    const int h = std::max(height, bitmapHeight_);
    std::unique_ptr<TDC> bigger = target.CreateCompatibleMonochrome(w, h);
    if (!bigger) {
        return false;
    }
    bigger->SelectFont(DrawingFont());
    memory_ = std::move(bigger);
    bitmapWidth_ = w;
    bitmapHeight_ = h;
    return true;
}

TSize TTextOutput::Extent(TDC& target, std::string_view text) {
    TSize extent{0, 0};
    if (direct_) {
        extent = target.GetTabbedTextExtent(text);
    }
    if ((!direct_ || extent.cx == 0) && memory_) {
        extent = memory_->GetTabbedTextExtent(text);
    }
    return extent;
}

void TTextOutput::WriteText(TDC& target, int x, int y, std::string_view text, bool centred) {
    const TSize extent = Extent(target, text);
    lastWidth_ = extent.cx;
    lastHeight_ = extent.cy;
    if (centred) {
        lastX_ = x - lastWidth_ / 2;
        y -= lastHeight_ / 2;
    } else {
        lastX_ = x;
    }
    lastY_ = y;

    if (direct_) {
        // In the context's own colours, on the white cell of its opaque background, which
        // covers what was drawn before as the screen's text does; not into a picture that is
        // drawn by exclusive-or, where the screen's text is transparent too.
        if (target.GetROP2() == R2_COPYPEN) {
            target.FillRect({lastX_, lastY_, lastX_ + lastWidth_, lastY_ + lastHeight_}, kWhite);
        }
        target.TabbedTextOut(lastX_, lastY_, text);
        return;
    }
    if (!EnsureBitmap(target, lastWidth_, lastHeight_)) {
        return;
    }
    // The old text output painted the cell background; clear what the last text left behind.
    memory_->FillRect({0, 0, lastWidth_, lastHeight_}, kWhite);
    memory_->SetTextColor(RGB(0, 0, 0));
    memory_->TabbedTextOut(0, 0, text);

    std::uint32_t rop = DPSOXN;
    if (settings_.drawMode == 2) {
        rop = target.GetROP2() == R2_COPYPEN ? PSO : WHITENESS;
    }
    target.BitBlt(lastX_, lastY_, lastWidth_, lastHeight_, *memory_, 0, 0, rop);
}

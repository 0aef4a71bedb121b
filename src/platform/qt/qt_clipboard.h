#pragma once
// The clipboard of the Qt application: image, SVG picture (image/svg+xml) and plain text.

#include "platform/clipboard.h"

class TQtClipboard : public TClipboard {
  public:
    bool SetText(const std::string& text) override;
    std::string Text() const override;
    bool SetImageAndPicture(const TBitmap& bitmap, const std::string& svg) override;
};

#pragma once
// The clipboard: the drawing as a bitmap and as a scalable picture, and plain text for terms.

#include <string>

#include "platform/bitmap.h"

class TClipboard {
  public:
    virtual ~TClipboard() = default;

    // Replaces the clipboard contents with the text (UTF-8).
    virtual bool SetText(const std::string& text) = 0;
    // The plain text on the clipboard, empty when there is none.
    virtual std::string Text() const = 0;

    // Replaces the clipboard contents with the bitmap and the picture (an SVG document whose
    // size is given in millimetres). A part that is empty or invalid is left out and makes the
    // result false; the other part is still handed over.
    virtual bool SetImageAndPicture(const TBitmap& bitmap, const std::string& svg) = 0;
};

// Hands a text to the clipboard for pasting into an edit box; the previous contents are lost.
inline bool CopyTextToClipboard(TClipboard& clipboard, const std::string& text) {
    return clipboard.SetText(text);
}

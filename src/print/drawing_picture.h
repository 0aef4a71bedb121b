#pragma once
// Drawing a whole drawing into a printer or a vector picture: objects draw their broken lines
// themselves.

#include <functional>
#include <memory>
#include <optional>

#include "platform/types.h"

class TDC;
class TDrawing;
class TTextOutput;

// Gives a drawing without a drawing window a text output on dc for its lifetime, so that names,
// measures and text boxes are written into pictures made without a window too.
class TPictureTextOutput {
  public:
    TPictureTextOutput(TDrawing& drawing, TDC& dc);
    ~TPictureTextOutput();
    TPictureTextOutput(const TPictureTextOutput&) = delete;
    TPictureTextOutput& operator=(const TPictureTextOutput&) = delete;

  private:
    TDrawing& drawing_;
    std::unique_ptr<TTextOutput> own_;
    TTextOutput* previous_ = nullptr;
};

// clipBox: the area the output can show, in the drawing's units, when it is not the window.
// stop is asked between objects; false when it ended the picture early.
bool DrawPicture(TDrawing& drawing, TDC& dc, const std::optional<TRect>& clipBox,
                 const std::function<bool()>& stop = {});

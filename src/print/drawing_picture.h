#pragma once
// Drawing a whole drawing into a printer or a vector picture: objects draw their broken lines
// themselves and texts are written directly, not through the screen's bitmap.

#include <optional>

#include "platform/types.h"

class TDC;
class TDrawing;
class TTextOutput;

// clipBox: the area the output can show, in the drawing's units, when it is not the window.
void DrawPicture(TDrawing& drawing, TDC& dc, TTextOutput* text,
                 const std::optional<TRect>& clipBox);

#pragma once
// Drawing a whole drawing into a printer or a vector picture: objects draw their broken lines
// themselves.

#include <optional>

#include "platform/types.h"

class TDC;
class TDrawing;

// clipBox: the area the output can show, in the drawing's units, when it is not the window.
void DrawPicture(TDrawing& drawing, TDC& dc, const std::optional<TRect>& clipBox);

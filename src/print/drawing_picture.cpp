#include "print/drawing_picture.h"

#include "model/drawing.h"
#include "model/drawing_output.h"
#include "model/model_context.h"

void DrawPicture(TDrawing& drawing, TDC& dc, const std::optional<TRect>& clipBox) {
    TOutputState& out = drawing.Context().output;
    const TOutputState saved = out;
    out.printStyleLines = true;
    out.printStyleCircles = true;
    out.clipBox = clipBox;
    DrawAll(drawing, dc);
    out = saved;
}

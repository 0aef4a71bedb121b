#include "print/drawing_picture.h"

#include <utility>

#include "model/drawing.h"
#include "model/drawing_output.h"
#include "model/model_context.h"
#include "styles/text_output.h"

void DrawPicture(TDrawing& drawing, TDC& dc, TTextOutput* text,
                 const std::optional<TRect>& clipBox) {
    TOutputState& out = drawing.Context().output;
    const TOutputState saved = out;
    out.printStyleLines = true;
    out.printStyleCircles = true;
    out.clipBox = clipBox;
    const TLogFont font = dc.CurrentFont();
    dc.SelectFont(TTextOutput::DrawingFont());
    const bool direct = text && text->Direct();
    if (text) {
        text->SetDirect(true);
    }
    DrawAll(drawing, dc);
    if (text) {
        text->SetDirect(direct);
    }
    dc.SelectFont(font);
    out = saved;
}

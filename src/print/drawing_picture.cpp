/*
 * Draws a whole drawing into a foreign device context by changing the drawing's shared context for
 * the duration: output flags, clip box and, if none is set, a text output. All of these are put
 * back afterwards, so later drawing finds its former state.
 */
#include "print/drawing_picture.h"

#include "model/drawing.h"
#include "model/drawing_output.h"
#include "model/model_context.h"
#include "styles/text_output.h"

TPictureTextOutput::TPictureTextOutput(TDrawing& drawing, TDC& dc) : drawing_(drawing) {
    TModelContext& ctx = drawing.Context();
    // An existing text output stays in use; own_ is then empty and the destructor writes the same
    // pointer back.
    previous_ = ctx.textOutput;
    if (previous_) {
        return;
    }
    own_ = std::make_unique<TTextOutput>(ctx.Settings());
    own_->Setup(dc);
    ctx.textOutput = own_.get();
}

TPictureTextOutput::~TPictureTextOutput() {
    drawing_.Context().textOutput = previous_;
}

bool DrawPicture(TDrawing& drawing, TDC& dc, const std::optional<TRect>& clipBox,
                 const std::function<bool()>& stop) {
    TOutputState& out = drawing.Context().output;
    const TOutputState saved = out;
    out.printStyleLines = true;
    out.printStyleCircles = true;
    out.clipBox = clipBox;
    const TPictureTextOutput text(drawing, dc);
    const bool complete = DrawAll(drawing, dc, stop);
    out = saved;
    return complete;
}

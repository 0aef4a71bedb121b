/*
 * Draws the active objects of a drawing into a given device context and picks an object by screen
 * position. DrawAll works by swapping shared state: the context's output, the font of dc and the
 * direct mode of the text output are set before the loop and put back after it. PickNearest uses
 * the distance only as a limit; among the objects within it, Preferred decides by kind.
 */
#include "model/drawing_output.h"

#include "model/drawing.h"
#include "model/kinds.h"
#include "model/model_context.h"
#include "settings/display_settings.h"
#include "styles/text_output.h"

bool DrawAll(TDrawing& drawing, TDC& dc, const std::function<bool()>& stop) {
    TModelContext& ctx = drawing.Context();
    TDC* previous = ctx.output.dc;
    ctx.output.dc = &dc;
    // Texts go straight into the target, in the drawing font at the target's resolution.
    const TLogFont previousFont = dc.CurrentFont();
    dc.SelectFont(TTextOutput::DrawingFont());
    if (ctx.textOutput) {
        ctx.textOutput->SetDirect(true);
    }
    bool complete = true;
    for (int i = 0; i <= drawing.activeEnd && i < drawing.Count(); ++i) {
        if (stop && stop()) {
            complete = false;
            // Leaves only the loop, because the font, text mode and output below must be restored
            // after an early stop too.
            break;
        }
        drawing.At(i)->Draw();
    }
    if (ctx.textOutput) {
        ctx.textOutput->SetDirect(false);
    }
    dc.SelectFont(previousFont);
    ctx.output.dc = previous;
    return complete;
}

namespace {

bool Preferred(int k, int best) {
    if (IsSegmentKind(best) && k >= 30) {
        return false;
    }
    if (IsSegmentKind(k)) {
        // A segment displaces any best of 30 or more, even one with a lower number, and the test
        // above keeps kinds from 30 up from winning the place back.
        return k < best || best >= 30;
    }
    return k < best;
}

}  // namespace

std::int16_t PickNearest(TDrawing& drawing, int x, int y) {
    const double range = drawing.Context().Settings().catchRange;
    int best = 100;
    std::int16_t result = -1;
    // Runs from the newest object down. Preferred compares strictly, so an older object of the
    // same kind does not replace the one already found.
    for (int i = std::min(drawing.activeEnd, drawing.Count() - 1); i >= 0; --i) {
        TGeoObject* o = drawing.At(i);
        if (!o->IsDisplayable()) {
            continue;
        }
        if (o->DistanceTo(x, y) < range && Preferred(o->kind, best)) {
            best = o->kind;
            result = o->Number();
        }
    }
    return result;
}

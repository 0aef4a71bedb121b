/*
 * Runs a small state machine for the selection frame: a press anchors it, enough movement draws
 * it, a release fixes it, and erasing returns it to nothing. The state also records whether a
 * frame is on the screen, which is the case in kDrawn and kFixed. Since the frame is drawn by
 * inverting, drawing calls must stay in step with that state.
 */
#include "construct/selection_rect.h"

#include <algorithm>
#include <cstdlib>

#include "model/model_context.h"
#include "model/render.h"

namespace {

constexpr int kFramePen = 2;
constexpr int kDrawDistance = 10;

}  // namespace

void TSelectionRect::Press(TModelContext& ctx, TPoint at) {
    // Erasing comes first, as it needs the old corners to hit the old frame.
    Erase(ctx);
    anchor_ = at;
    corner_ = at;
    state_ = kAnchored;
}

void TSelectionRect::Move(TModelContext& ctx, TPoint to) {
    if (state_ == kAnchored) {
        // Both distances must exceed 10: from (100, 100), a move to (150, 110) draws nothing,
        // while (111, 111) does.
        if (std::abs(to.x - anchor_.x) > kDrawDistance &&
            std::abs(to.y - anchor_.y) > kDrawDistance) {
            corner_ = to;
            state_ = kDrawn;
            DrawFrame(ctx);
        }
    } else if (state_ == kDrawn) {
        // Removes the frame at the old corner before the corner moves.
        DrawFrame(ctx);
        corner_ = to;
        DrawFrame(ctx);
    }
}

void TSelectionRect::Release() {
    if (state_ == kDrawn) {
        state_ = kFixed;
    } else if (state_ == kAnchored) {
        state_ = kNone;
    }
}

void TSelectionRect::Erase(TModelContext& ctx) {
    if (state_ == kDrawn || state_ == kFixed) {
        DrawFrame(ctx);
    }
    state_ = kNone;
}

void TSelectionRect::Outline(TModelContext& ctx) const {
    ctx.SelectPen(kFramePen);
    ctx.SelectNullBrush();
    // The corners are sorted so that a pull to the left or upwards gives the same rectangle.
    DrawRect(ctx, std::min(anchor_.x, corner_.x), std::min(anchor_.y, corner_.y),
             std::max(anchor_.x, corner_.x), std::max(anchor_.y, corner_.y));
}

void TSelectionRect::DrawFrame(TModelContext& ctx) const {
    TDC* dc = ctx.output.dc;
    if (dc == nullptr) {
        return;
    }
    const int previous = dc->SetROP2(R2_NOTXORPEN);
    Outline(ctx);
    dc->SetROP2(previous);
}

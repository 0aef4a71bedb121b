/*
 * Keeps a start and an end point and shows the band between them by inverting pixels. Each change
 * of the end point is a pair of drawings, the first removing the old band and the second showing
 * the new one. Start, Move and Finish must therefore follow one another with nothing else painting
 * over the band.
 */
#include "construct/rubber_band.h"

#include "model/geometry.h"
#include "model/model_context.h"
#include "model/render.h"
#include "platform/dc.h"

namespace {

constexpr int kBandPen = 2;

}  // namespace

void TRubberBand::Start(TModelContext& ctx, TRealPoint start, bool circle) {
    start_ = start;
    end_ = start;
    circle_ = circle;
    active_ = true;
    Draw(ctx);
}

void TRubberBand::Move(TModelContext& ctx, TRealPoint to) {
    if (!active_) {
        return;
    }
    // Must come before end_ changes, because only the same shape at the same place removes itself.
    Draw(ctx);
    end_ = to;
    Draw(ctx);
}

bool TRubberBand::Finish(TModelContext& ctx) {
    if (!active_) {
        return false;
    }
    Draw(ctx);
    active_ = false;
    return true;
}

void TRubberBand::Draw(TModelContext& ctx) const {
    TDC* dc = ctx.output.dc;
    if (dc == nullptr) {
        return;
    }
    const int previous = dc->SetROP2(R2_NOTXORPEN);
    ctx.SelectPen(kBandPen);
    ctx.SelectNullBrush();
    if (circle_) {
        // The end point lies on the circle, so the radius is 0 right after Start.
        const double r = Distance(start_, end_);
        DrawCircle(ctx, start_, r, r);
    } else {
        // The band runs from start − d to start + 2·d.
        const TRealPoint d{end_.x - start_.x, end_.y - start_.y};
        // With start (10, 10) and end (20, 10) the line runs from (0, 10) to (40 - 10, 10).
        DrawLine(ctx, {start_.x - d.x, start_.y - d.y}, {start_.x + 2 * d.x, start_.y + 2 * d.y});
    }
    dc->SetROP2(previous);
}

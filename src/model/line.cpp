/*
 * Keeps a line as two points stretched far past the visible range. Each operation lets TSegment do
 * the work on the two points and then calls Extend, which restores their reach and sets the range
 * flag.
 */
#include "model/line.h"

#include <cmath>

#include "model/geometry.h"
#include "model/kinds.h"
#include "model/model_context.h"

// Neither computes nor draws, so a derived class can finish its own setup first.
TLine::TLine(TDrawing& drawing, std::int16_t p1, std::int16_t p2, bool visible, TTwoParents)
    : TSegment(drawing, p1, p2, visible, TTwoParents{}) {
    kind = kLine;
    AutoName('g');
}

TLine::TLine(TDrawing& drawing, std::int16_t p1, std::int16_t p2, bool visible)
    : TLine(drawing, p1, p2, visible, TTwoParents{}) {
    Recompute();
    Draw();
}

std::string TLine::Describe() const {
    return FormatText(1504, {NameText(), ParentName(0), ParentName(1)});
}

double TLine::DistanceTo(int x, int y) {
    hitDistance = DistanceToLine(A(), B(), {static_cast<double>(x), static_cast<double>(y)});
    return hitDistance;
}

void TLine::Recompute() {
    TSegment::Recompute();
    Extend();
}

void TLine::ScaleAbout(double cx, double cy, double k) {
    TSegment::ScaleAbout(cx, cy, k);
    Extend();
}

void TLine::Translate(double dx, double dy) {
    TSegment::Translate(dx, dy);
    Extend();
}

void TLine::Extend() {
    if (!IsDefined()) {
        return;
    }
    flags |= OF_IN_RANGE;
    // Taken before the points are overwritten, so the line keeps its direction.
    const TRealPoint d{bx - ax, by - ay};
    const double len = std::hypot(d.x, d.y);
    if (len < Epsilon) {
        flags &= ~OF_DEFINED;
        return;
    }
    const TModelContext& ctx = Context();
    TRealPoint anchor;
    if (ctx.InRange(A())) {
        anchor = A();
    } else if (ctx.InRange(B())) {
        anchor = B();
    } else {
        if (!FootOfPerpendicular(A(), B(), ctx.RangeCentre(), anchor)) {
            flags &= ~OF_DEFINED;
            return;
        }
        // The foot is the line's nearest point to the centre; if even that is out of range, the
        // whole line is, and losing the flag makes it undisplayable.
        if (!ctx.InRange(anchor)) {
            flags &= ~OF_IN_RANGE;
        }
    }
    // With radius 500 and d = (3, 4), f is 300 and each end lies 1500 from the anchor.
    const double f = 3 * ctx.RangeRadius() / len;
    ax = anchor.x - f * d.x;
    ay = anchor.y - f * d.y;
    bx = anchor.x + f * d.x;
    by = anchor.y + f * d.y;
}

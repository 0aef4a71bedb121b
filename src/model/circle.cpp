/*
 * Builds a circle on the segment class: the stored points are centre and rim point, and the radius
 * is kept beside them. A recompute lets TSegment refresh points and flags first, then measures the
 * radius and narrows the range flag by the rim.
 */
#include "model/circle.h"

#include <cmath>

#include "model/geometry.h"
#include "model/kinds.h"
#include "model/model_context.h"
#include "model/render.h"

TCircle::TCircle(TDrawing& drawing, std::int16_t centre, std::int16_t through, bool visible)
    : TSegment(drawing, centre, through, visible, TTwoParents{}) {
    kind = kCircle;
    AutoName('k');
    Recompute();
    Draw();
}

TCircle::TCircle(TStream& s) : TSegment(s) {
    radius = s.ReadReal();
}

void TCircle::Store(TStream& s) const {
    TSegment::Store(s);
    s.WriteReal(radius);
}

std::string TCircle::Describe() const {
    return FormatText(1507, {NameText(), ParentName(0), ParentName(1)});
}

double TCircle::DistanceTo(int x, int y) {
    hitDistance =
        std::fabs(Distance({static_cast<double>(x), static_cast<double>(y)}, A()) - radius);
    return hitDistance;
}

void TCircle::CheckRimRange(bool centreInRange) {
    const TModelContext& ctx = Context();
    const double r = ctx.RangeRadius();
    bool inRange;
    if (centreInRange) {
        inRange = radius <= 3 * r;
    } else {
        const double e = Distance(A(), ctx.RangeCentre());
        // With r = 100 and a centre 1000 away, radius 850 misses the range centre by 150 and stays
        // in range; radius 700 misses it by 300 and does not.
        inRange = std::fabs(radius - e) <= 2 * r;
    }
    if (!inRange) {
        flags &= ~OF_IN_RANGE;
    }
}

void TCircle::Recompute() {
    TSegment::Recompute();
    if (flags <= 0x2000) {
        return;
    }
    radius = Distance(A(), B());
    // Must follow both the segment's recompute and the new radius, since the check can clear the
    // range bit but not set it.
    CheckRimRange(Context().InRange(A()));
}

void TCircle::ScaleAbout(double cx, double cy, double k) {
    TSegment::ScaleAbout(cx, cy, k);
    // The radius is stored, not derived on demand, so it has to be scaled along with the points.
    radius *= k;
}

void TCircle::Draw() {
    if (!IsShown()) {
        return;
    }
    TModelContext& ctx = Context();
    if (ctx.output.printStyleCircles) {
        SelectOwnPen();
    } else {
        SelectStatePen();
    }
    DrawCircle(ctx, A(), radius, radius);
}

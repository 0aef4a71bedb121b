/*
 * Computes both intersections of a circle with another circle or a straight object. The first is
 * stored in the inherited position and flags, the second in x2, y2 and flags2, so that another
 * object can show it. FindKnownPoint records a point both parents are known to share, and
 * Recompute uses it to keep the first intersection off that point. Scaling and translating move
 * both positions and renew both range bits.
 */
#include "model/circle_intersection.h"

#include <cmath>
#include <utility>

#include "model/geometry.h"
#include "model/kinds.h"
#include "model/model_context.h"
#include "model/object_cast.h"

TCircleIntersection::TCircleIntersection(TDrawing& drawing, std::int16_t first, std::int16_t circle,
                                         bool visible)
    : TBasePoint(drawing, visible) {
    flags2 = visible ? 0x3200 : 0x3000;
    kind = kCircleIntersection;
    AutoName('P');
    // FindKnownPoint and Recompute expect the circle in Parent(1) and the other object in
    // Parent(0), so the order of these two calls matters.
    AddParent(circle);
    AddParent(first);
    // Has to run before Recompute, which reads parents[2].
    FindKnownPoint();
    style = 0;
    Recompute();
    Draw();
}

TCircleIntersection::TCircleIntersection(TStream& s) : TBasePoint(s) {
    x2 = s.ReadReal();
    y2 = s.ReadReal();
    flags2 = s.ReadUint16();
}

void TCircleIntersection::Store(TStream& s) const {
    TBasePoint::Store(s);
    s.WriteReal(x2);
    s.WriteReal(y2);
    s.WriteUint16(flags2);
}

std::string TCircleIntersection::Describe() const {
    const TGeoObject* first = Parent(0);
    const bool circles = first && KindInCategory(49, first->kind);
    return FormatText(circles ? 1522 : 1523, {NameText(), ParentName(0), ParentName(1)});
}

void TCircleIntersection::FindKnownPoint() {
    parents[2] = 0;
    const TGeoObject* circle = Parent(1);
    const TGeoObject* other = Parent(0);
    if (!circle || !other) {
        return;
    }
    const std::int16_t a = circle->parents[1];
    if (a <= 0) {
        return;
    }
    // Which parents of the other object are compared depends on its kind: both for segments and
    // lines, the first for perpendiculars and parallels, the second for bisectors and circles. A
    // circle through point 7 cut by a segment from 7 to 9 gives parents[2] = 7.
    switch (other->kind) {
        case kSegment:
        case kLine:
        case kFixedSegment:
            if (other->parents[0] == a || other->parents[1] == a) {
                parents[2] = a;
            }
            break;
        case kPerpendicular:
        case kParallel:
            if (other->parents[0] == a) {
                parents[2] = a;
            }
            break;
        case kAngleBisector:
        case kCircle:
            if (other->parents[1] == a) {
                parents[2] = a;
            }
            break;
        default:
            break;
    }
}

namespace {

void SetCounts(std::uint16_t& word, bool counts, bool inRange) {
    if (!counts) {
        // An intersection that does not count leaves the range bit as it was.
        word &= ~OF_DEFINED;
        return;
    }
    word |= OF_DEFINED;
    if (inRange) {
        word |= OF_IN_RANGE;
    } else {
        word &= ~OF_IN_RANGE;
    }
}

}  // namespace

void TCircleIntersection::Recompute() {
    const TCircle* circle = AsCircle(Parent(1));
    const TGeoObject* other = Parent(0);
    TIntersections cut;
    // The two flag words must share at least one bit at or above 0x2000.
    if (circle && other && (circle->flags & other->flags) > 0x1FFF) {
        if (const TCircle* c = AsCircle(other)) {
            CircleCircle(circle->Centre(), circle->radius, c->Centre(), c->radius, cut);
        } else if (const TSegment* l = AsStraight(other)) {
            LineCircle(circle->Centre(), circle->radius, l->A(), l->B(), cut);
            // Each cut is tested against the segment's ends separately, so the second may count
            // where the first does not.
            if (IsSegmentKind(l->kind)) {
                cut.ok1 = cut.ok1 && WithinSegment(cut.p1, l->A(), l->B());
                cut.ok2 = cut.ok2 && WithinSegment(cut.p2, l->A(), l->B());
            }
        }
    }
    // When an intersection vanishes its last position is kept and only the flags change.
    if (cut.ok1) {
        x = cut.p1.x;
        y = cut.p1.y;
    }
    if (cut.ok2) {
        x2 = cut.p2.x;
        y2 = cut.p2.y;
    }
    const TModelContext& ctx = Context();
    SetCounts(flags, cut.ok1, ctx.InRange({x, y}));
    SetCounts(flags2, cut.ok2, ctx.InRange({x2, y2}));
    if (parents[2] == 0) {
        return;
    }
    if (const TBasePoint* known = AsPoint(Parent(2))) {
        // With the known point at (50, 50) and cuts at (50, 50) and (80, 20), this point takes
        // (80, 20) and the second becomes (50, 50).
        if (std::fabs(x - known->x) + std::fabs(y - known->y) < Epsilon) {
            x = x2;
            y = y2;
            // Only the computed state changes places: visibility, labels and marks stay with
            // their point.
            constexpr std::uint16_t computed = OF_DEFINED | OF_IN_RANGE;
            // Saved first, because the next line overwrites the bits that flags2 is to receive.
            const std::uint16_t first = flags & computed;
            flags = static_cast<std::uint16_t>((flags & ~computed) | (flags2 & computed));
            flags2 = static_cast<std::uint16_t>((flags2 & ~computed) | first);
            x2 = known->x;
            y2 = known->y;
        }
    }
    // Reached whenever a known point is recorded, swapped or not: the second intersection is then
    // kept out of range.
    flags2 &= ~OF_IN_RANGE;
}

void TCircleIntersection::SetSecondRangeFlag() {
    if (Context().InRange({x2, y2})) {
        flags2 |= OF_IN_RANGE;
    } else {
        flags2 &= ~OF_IN_RANGE;
    }
}

void TCircleIntersection::ScaleAbout(double cx, double cy, double k) {
    TBasePoint::ScaleAbout(cx, cy, k);
    x2 = cx + (x2 - cx) * k;
    y2 = cy + (y2 - cy) * k;
    SetSecondRangeFlag();
}

void TCircleIntersection::Translate(double dx, double dy) {
    TBasePoint::Translate(dx, dy);
    x2 += dx;
    y2 += dy;
    SetSecondRangeFlag();
}

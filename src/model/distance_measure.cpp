/*
 * Measures the distance between two objects by finding one end point on each and taking the length
 * between them. EndPoints picks the pair according to the kinds of the parents and fails where no
 * distance is meant, which makes the measure undefined. Scaling and translating move the stored
 * end points directly, and all three ways end in SetRangeAndValue, which renews value, middle and
 * range. Drawing adds a line of its own unless a visible segment already joins the two points.
 */
#include "model/distance_measure.h"

#include <cmath>
#include <utility>

#include "model/drawing.h"
#include "model/geometry.h"
#include "model/kinds.h"
#include "model/model_context.h"
#include "model/object_cast.h"
#include "model/render.h"
#include "platform/number_text.h"

namespace {

std::int16_t CategoryOf(const TGeoObject* o) {
    if (!o) {
        return 0;
    }
    if (KindInCategory(29, o->kind)) {
        return 29;
    }
    if (KindInCategory(39, o->kind)) {
        return 39;
    }
    if (KindInCategory(49, o->kind)) {
        return 49;
    }
    return 0;
}

TRealPoint Towards(TRealPoint from, TRealPoint to, double length) {
    // Divides by the distance, so callers must rule out equal points. From (0, 0) towards (30, 40)
    // with length 10 the result is (6, 8).
    const double d = Distance(from, to);
    return {from.x + (to.x - from.x) * length / d, from.y + (to.y - from.y) * length / d};
}

}  // namespace

TDistanceMeasure::TDistanceMeasure(TDrawing& drawing, std::int16_t a, std::int16_t b, bool visible)
    : TMeasureDisplay(drawing, visible) {
    kind = kDistanceMeasure;
    const TGeoObject* oa = drawing.ObjectByNumber(a);
    const TGeoObject* ob = drawing.ObjectByNumber(b);
    // The object of the lower kind becomes parent 1; on equal kinds b.
    std::int16_t first = b;
    std::int16_t second = a;
    if (oa && ob && oa->kind < ob->kind) {
        std::swap(first, second);
    }
    TGeoObject::AddParent(second);
    TGeoObject::AddParent(first);
    cat1 = CategoryOf(Parent(0));
    cat2 = CategoryOf(Parent(1));
    name = MakeName();
    Recompute();
    if (NeedsOwnLine()) {
        // Set directly, as SetOwnLine would draw and the Draw below would then draw again.
        flags |= OF_OWN_LINE;
    }
    Draw();
}

std::string TDistanceMeasure::MakeName() const {
    return "d(" + ParentName(0) + ";" + ParentName(1) + ")";
}

std::string TDistanceMeasure::Describe() const {
    return FormatText(1517, {ParentName(0), ParentName(1)});
}

bool TDistanceMeasure::NeedsOwnLine() const {
    const TGeoObject* a = Parent(0);
    const TGeoObject* b = Parent(1);
    // A measure that involves a line or circle has no segment that could stand for it, so it needs
    // its own line.
    if (!AsPoint(a) || !AsPoint(b)) {
        return true;
    }
    std::int16_t n = 0;
    if (!Drawing().FindEquivalent(kSegment, parents[0], parents[1], 0, 0, "", n)) {
        return true;
    }
    const TGeoObject* segment = Drawing().ActiveObjectByNumber(n);
    // A segment that is found but not shown does not count.
    return !segment || !segment->IsShown();
}

bool TDistanceMeasure::EndPoints() {
    const TGeoObject* o1 = Parent(0);
    const TGeoObject* o2 = Parent(1);
    // Measured the same either way round; the parents follow their kinds, so a term line
    // (kind 48) comes after a circle.
    if (CategoryOf(o1) > CategoryOf(o2)) {
        // Just the local pointers change places, not the parents. The branches below rely on this
        // order: a straight object never has to look for a point as its partner, nor a circle for
        // a straight object.
        std::swap(o1, o2);
    }
    const TModelContext& ctx = Context();
    TRealPoint e1, e2;
    const TBasePoint* p = AsPoint(o1);
    const TSegment* l1 = AsStraight(o1);
    const TCircle* c1 = AsCircle(o1);
    if (p) {
        e1 = p->Position();
        if (const TBasePoint* q = AsPoint(o2)) {
            e2 = q->Position();
        } else if (const TSegment* l = AsStraight(o2)) {
            if (!FootOfPerpendicular(l->A(), l->B(), e1, e2)) {
                return false;
            }
        } else if (const TCircle* c = AsCircle(o2)) {
            if (Distance(e1, c->Centre()) >= Epsilon) {
                e2 = Towards(c->Centre(), e1, c->radius);
            } else {
                // From the centre the rim is equally far in every direction; the rightmost rim
                // point is taken, and Towards is spared a division by zero.
                e2 = {c->ax + c->radius, c->ay};
            }
        } else {
            return false;
        }
    } else if (l1) {
        if (const TSegment* l2 = AsStraight(o2)) {
            // Lines have a distance only when parallel. The first foot is dropped from the range
            // centre, which keeps the measure near the visible part, and the second from that
            // foot.
            if (!IsParallel(l1->A(), l1->B(), l2->A(), l2->B()) ||
                !FootOfPerpendicular(l1->A(), l1->B(), ctx.RangeCentre(), e1) ||
                !FootOfPerpendicular(l2->A(), l2->B(), e1, e2)) {
                return false;
            }
        } else if (const TCircle* c = AsCircle(o2)) {
            if (!FootOfPerpendicular(l1->A(), l1->B(), c->Centre(), e1)) {
                return false;
            }
            const double h = Distance(e1, c->Centre());
            // A line that cuts the circle has no distance to it. A touching line has h equal to
            // the radius and gives 0; the Epsilon test guards the division in Towards when the
            // radius is tiny.
            if (h < c->radius || h < Epsilon) {
                return false;
            }
            e2 = Towards(c->Centre(), e1, c->radius);
        } else {
            return false;
        }
    } else if (const TCircle* c2 = AsCircle(o2); c1 && c2) {
        const double r1 = c1->radius;
        const double r2 = c2->radius;
        TRealPoint dir{c2->ax - c1->ax, c2->ay - c1->ay};
        const double g = std::hypot(dir.x, dir.y);
        // Circles apart from each other are measured between their facing rim points. Radii 10 and
        // 20 with centres at 0 and 50 give end points at 10 and 30, so 20.
        if (r1 + r2 <= g) {
            e1 = {c1->ax + dir.x * r1 / g, c1->ay + dir.y * r1 / g};
            e2 = {c2->ax - dir.x * r2 / g, c2->ay - dir.y * r2 / g};
        } else if (g <= std::fabs(r1 - r2)) {
            // One circle lies inside the other, and the gap is narrowest on the side to which the
            // smaller one is shifted. The sign of m points from the larger centre to the smaller.
            // Radii 50 and 10 with centres at 0 and 20 give 50 and 30, so 20.
            double m = r1 < r2 ? -g : g;
            // With a common centre the gap is the same all round, so a fixed direction to the
            // right replaces the missing one.
            if (g < Epsilon) {
                dir = {1, 0};
                m = 1;
            }
            e1 = {c1->ax + dir.x * r1 / m, c1->ay + dir.y * r1 / m};
            e2 = {c2->ax + dir.x * r2 / m, c2->ay + dir.y * r2 / m};
        } else {
            // The rims cross, so there is no gap to measure.
            return false;
        }
    } else {
        return false;
    }
    e1x = e1.x;
    e1y = e1.y;
    e2x = e2.x;
    e2y = e2.y;
    return true;
}

void TDistanceMeasure::SetRangeAndValue() {
    // The value stays in device units; ValueText converts it to centimetres.
    value = Distance({e1x, e1y}, {e2x, e2y});
    posX = (e1x + e2x) / 2;
    posY = (e1y + e2y) / 2;
    SetRange(CoordsInRange({e1x, e1y, e2x, e2y}));
}

void TDistanceMeasure::Recompute() {
    // While the drag bit is set, FollowMouse takes over and the end points are not derived again
    // here.
    if (flags & OF_DRAGGING) {
        FollowMouse();
        return;
    }
    const TGeoObject* a = Parent(0);
    const TGeoObject* b = Parent(1);
    if (!a || !b || !a->IsDefined() || !b->IsDefined() || !EndPoints()) {
        flags &= ~OF_DEFINED;
        return;
    }
    flags |= OF_DEFINED;
    SetRangeAndValue();
}

void TDistanceMeasure::ScaleAbout(double cx, double cy, double k) {
    e1x = cx + (e1x - cx) * k;
    e1y = cy + (e1y - cy) * k;
    e2x = cx + (e2x - cx) * k;
    e2y = cy + (e2y - cy) * k;
    SetRangeAndValue();
}

void TDistanceMeasure::Translate(double dx, double dy) {
    e1x += dx;
    e1y += dy;
    e2x += dx;
    e2y += dy;
    SetRangeAndValue();
}

void TDistanceMeasure::Reinstate() {
    TGeoObject::Reinstate();
    // Whether a shown segment joins the points is decided afresh, since it may have changed in the
    // meantime.
    SetOwnLine(NeedsOwnLine());
}

// The picture with the old setting goes before the bit changes, so that erasing by drawing
// again removes exactly what is on the screen.
void TDistanceMeasure::SetOwnLine(bool ownLine) {
    if (((flags & OF_OWN_LINE) != 0) == ownLine) {
        return;
    }
    Erase();
    if (ownLine) {
        flags |= OF_OWN_LINE;
    } else {
        flags &= ~OF_OWN_LINE;
    }
    Recompute();
    Draw();
}

std::string TDistanceMeasure::ValueText() const {
    return FixedText(value / Context().pixelsPerCm, 0, 2) + " cm ";
}

void TDistanceMeasure::DrawLines(const TRect& frame) {
    TModelContext& ctx = Context();
    const TRealPoint e1{e1x, e1y};
    const TRealPoint e2{e2x, e2y};
    const bool ownLine = (flags & OF_OWN_LINE) != 0;
    const TClip clip = ClipSegment(frame, e1, e2);
    // Where the line runs through the label's frame it is drawn in two pieces, up to the frame and
    // on from it, and no leader is needed.
    if (clip.visible) {
        if (ownLine) {
            if (clip.okP) {
                DrawLine(ctx, e1, clip.p);
            }
            if (clip.okQ) {
                DrawLine(ctx, clip.q, e2);
            }
        }
        return;
    }
    if (ownLine) {
        DrawLine(ctx, e1, e2);
    }
    // The label lies off the line, so a leader ties its frame to the middle of the measured
    // distance, even when the line itself is not drawn.
    DrawLeader(frame, {(e1x + e2x) / 2, (e1y + e2y) / 2});
}

/*
 * Keeps a segment as a copy of the coordinates of its two parent points and draws it from that
 * copy. Recompute refreshes the copy, while ScaleAbout and Translate change it directly. Whatever
 * alters the segment's visibility or presence also tells a matching distance measure whether it
 * must draw the line itself.
 */
#include "model/segment.h"

#include "model/drawing.h"
#include "model/geometry.h"
#include "model/model_context.h"
#include "model/object_cast.h"
#include "model/render.h"

TSegment::TSegment(TDrawing& drawing, std::int16_t p1, std::int16_t p2, bool visible, TTwoParents)
    : TGeoObject(drawing, visible) {
    kind = kSegment;
    AutoName('s');
    AddParent(p2);
    AddParent(p1);
}

TSegment::TSegment(TDrawing& drawing, std::int16_t p1, std::int16_t p2, bool visible)
    : TSegment(drawing, p1, p2, visible, TTwoParents{}) {
    // While the segment is shown it supplies the line between the points, so the measure draws its
    // own only when the segment is hidden.
    SetMeasureOwnLine(!visible);
    Recompute();
    Draw();
}

// Reads in the order Store writes: the base record, then both ends. A change to one needs the same
// change in the other.
TSegment::TSegment(TStream& s) : TGeoObject(s) {
    ax = s.ReadReal();
    ay = s.ReadReal();
    bx = s.ReadReal();
    by = s.ReadReal();
}

void TSegment::Store(TStream& s) const {
    TGeoObject::Store(s);
    s.WriteReal(ax);
    s.WriteReal(ay);
    s.WriteReal(bx);
    s.WriteReal(by);
}

// Withdraw already erases the picture; erasing it a second time would bring it back in the
// exclusive-or mode.
void TSegment::Dismantle() {
    Withdraw();
    LeaveParents();
}

// Points that go with the whole drawing need not be freed first.
void TSegment::FreeBoundPoints() {
    const std::int16_t n = Number();
    Drawing().ForEachHolder(n, [n](TGeoObject& o) {
        // Other holders keep their reference; only a base point with this segment as its first
        // parent is released, by setting that parent to 0.
        if (o.kind == kBasePoint && o.parents[0] == n) {
            o.parents[0] = 0;
        }
    });
}

void TSegment::Withdraw() {
    FreeBoundPoints();
    TGeoObject::Withdraw();
    // A withdrawn segment no longer draws the line, so the measure takes it over.
    SetMeasureOwnLine(true);
}

void TSegment::Reinstate() {
    TGeoObject::Reinstate();
    // A reinstated segment may still be hidden, so the base class goes first and IsShown then
    // decides.
    SetMeasureOwnLine(!IsShown());
}

void TSegment::SetVisible(bool visible) {
    TGeoObject::SetVisible(visible);
    SetMeasureOwnLine(!visible);
}

void TSegment::SetMeasureOwnLine(bool ownLine) {
    std::int16_t n = 0;
    // FindEquivalent puts the number of the matching measure in n; without a match nothing
    // happens.
    if (Drawing().FindEquivalent(kDistanceMeasure, parents[0], parents[1], parents[2], 0, "", n)) {
        if (TGeoObject* measure = Drawing().ObjectByNumber(n)) {
            measure->SetOwnLine(ownLine);
        }
    }
}

std::string TSegment::Describe() const {
    return FormatText(1502, {NameText(), ParentName(0), ParentName(1)});
}

double TSegment::DistanceTo(int x, int y) {
    const TRealPoint p{static_cast<double>(x), static_cast<double>(y)};
    // A position beyond the ends gets 10000 however close it is to the extended line.
    hitDistance = WithinSegment(p, A(), B()) ? DistanceToLine(A(), B(), p) : 10000;
    return hitDistance;
}

// A line has no point style, so the last argument is ignored.
void TSegment::SetStyle(std::int16_t newColour, std::int16_t width, std::int16_t newLineStyle,
                        std::int16_t) {
    SetLineStyle(newColour, width, newLineStyle);
}

void TSegment::Recompute() {
    // Both flags go first, so a missing or undefined parent leaves the segment undefined with its
    // old coordinates.
    flags &= ~(OF_DEFINED | OF_IN_RANGE);
    const TBasePoint* p = AsPoint(Parent(0));
    if (!p || !p->IsDefined()) {
        return;
    }
    const TBasePoint* q = AsPoint(Parent(1));
    if (!q || !q->IsDefined()) {
        return;
    }
    ax = p->x;
    ay = p->y;
    bx = q->x;
    by = q->y;
    flags |= OF_DEFINED;
    // A segment can be defined and still have coordinates out of range, hence two flags.
    if (CoordsInRange({ax, ay, bx, by})) {
        flags |= OF_IN_RANGE;
    }
}

void TSegment::ScaleAbout(double cx, double cy, double k) {
    // The centre stays fixed and distances from it grow by k: with cx = 100 and k = 2, an end at
    // 130 moves to 160.
    ax = cx + (ax - cx) * k;
    ay = cy + (ay - cy) * k;
    bx = cx + (bx - cx) * k;
    by = cy + (by - cy) * k;
    // Scaling can move the ends out of range or back, so the flag is set or cleared each time.
    if (CoordsInRange({ax, ay, bx, by})) {
        flags |= OF_IN_RANGE;
    } else {
        flags &= ~OF_IN_RANGE;
    }
}

void TSegment::Translate(double dx, double dy) {
    ax += dx;
    ay += dy;
    bx += dx;
    by += dy;
}

void TSegment::Draw() {
    TModelContext& ctx = Context();
    // Without an output there is nothing to draw on, and pen and points need not be read.
    if (!ctx.output.dc || !IsShown()) {
        return;
    }
    if (ctx.output.printStyleLines) {
        SelectOwnPen();
    } else {
        SelectStatePen();
    }
    DrawLine(ctx, A(), B());
}

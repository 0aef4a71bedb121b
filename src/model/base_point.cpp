/*
 * Holds a point as a pair of reals and places it according to its parents. Without a first parent
 * it goes to the drag position; otherwise Recompute projects it onto a line or circle, or keeps it
 * at a fixed length from another point. A position that cannot be found clears OF_DEFINED, and one
 * outside the range disk clears OF_IN_RANGE. Scaling and translating move the reals directly and
 * refresh the range bit. Friendship between points is kept in both lists.
 */
#include "model/base_point.h"

#include <cmath>
#include <cstdlib>

#include "model/drawing.h"
#include "model/geometry.h"
#include "model/model_context.h"
#include "model/object_cast.h"
#include "settings/display_settings.h"

TBasePoint::TBasePoint(TDrawing& drawing, double px, double py, bool visible)
    : TGeoObject(drawing, visible), x(px), y(py) {
    kind = kBasePoint;
    AutoName('P');
    Draw();
}

TBasePoint::TBasePoint(TStream& s) : TGeoObject(s) {
    x = s.ReadReal();
    y = s.ReadReal();
    friends.Load(s);
}

void TBasePoint::Store(TStream& s) const {
    TGeoObject::Store(s);
    s.WriteReal(x);
    s.WriteReal(y);
    friends.Store(s);
}

void TBasePoint::Dismantle() {
    friends.Clear();
    flags &= ~OF_MARK;
    TGeoObject::Dismantle();
}

std::string TBasePoint::Describe() const {
    if (const TGeoObject* carrier = Parent(0)) {
        return FormatText(1535, {NameText(), carrier->NameText()});
    }
    return FormatText(1500, {NameText()});
}

double TBasePoint::DistanceTo(int px, int py) {
    hitDistance = Distance({x, y}, {static_cast<double>(px), static_cast<double>(py)});
    return hitDistance;
}

void TBasePoint::SetStyle(std::int16_t newColour, std::int16_t, std::int16_t,
                          std::int16_t pointStyle) {
    // A negative colour or style means "leave as it is". Width and line style are ignored: a point
    // is drawn with a pen of style 0 and width 1.
    if (newColour >= 0) {
        colour = newColour;
    }
    if (pointStyle >= 0) {
        style = pointStyle;
    }
    penWidth = 1;
    pen = Context().PenFor(colour, 0, 1);
    brush = Context().BrushFor(colour);
}

void TBasePoint::SetRangeFlag() {
    if (Context().InRange({x, y})) {
        flags |= OF_IN_RANGE;
    } else {
        flags &= ~OF_IN_RANGE;
    }
}

void TBasePoint::Recompute() {
    TDrawing& d = Drawing();
    // Both bits start set; the cases for a bound point below only take them away again.
    flags |= OF_DEFINED | OF_IN_RANGE;
    if (parents[0] == 0) {
        x = d.dragX;
        y = d.dragY;
        // A free point dragged outside the range disk is defined but not shown.
        SetRangeFlag();
        return;
    }
    // The target g is the mouse for the dragged point itself, and the old position for a point
    // that is recomputed because something else moved. Projecting g therefore keeps a bound point
    // as near as possible to where it was.
    const bool dragged = d.dragNumber == Number();
    const TRealPoint g =
        dragged ? TRealPoint{static_cast<double>(d.dragX), static_cast<double>(d.dragY)}
                : TRealPoint{x, y};
    const TGeoObject* carrier = Parent(0);
    const TGeoObject* second = Parent(1);
    // The second parent is required only when its number is positive.
    if (!carrier || !carrier->IsDefined() ||
        (parents[1] > 0 && (!second || !second->IsDefined()))) {
        flags &= ~OF_DEFINED;
        return;
    }
    const auto own = Number();
    if (const TBasePoint* p = AsPoint(carrier)) {
        // The length h ties this point to the carrier point. The parent number may be negative, so
        // its absolute value is looked up.
        const double h = d.FixedSegmentLength(own, static_cast<std::int16_t>(std::abs(parents[0])));
        // With a second parent the point has no freedom left: it must lie at distance h from p and
        // also satisfy the second object, so the candidates are the intersections of that circle
        // with it.
        if (parents[1] != 0) {
            TIntersections cut;
            if (const TCircle* c = AsCircle(second)) {
                CircleCircle(p->Position(), h, c->A(), c->radius, cut);
            } else if (const TSegment* l = AsStraight(second)) {
                LineCircle(p->Position(), h, l->A(), l->B(), cut);
            } else if (const TBasePoint* q = AsPoint(second)) {
                // Two fixed lengths form a triangle. With p and q 6 apart and both lengths 5, the
                // candidates lie 3 along the line pq and 4 to either side of it.
                CircleCircle(
                    p->Position(), h, q->Position(),
                    d.FixedSegmentLength(own, static_cast<std::int16_t>(std::abs(parents[1]))),
                    cut);
            }
            if (!cut.ok1) {
                flags &= ~OF_DEFINED;
            } else {
                TRealPoint chosen = cut.p1;
                // Of two solutions the one nearer to the old position wins, so that the point does
                // not jump to the other side while its parents move.
                if (cut.ok2 && Distance(cut.p2, {x, y}) < Distance(cut.p1, {x, y})) {
                    chosen = cut.p2;
                }
                const TSegment* onSegment =
                    IsSegmentKind(second->kind) ? AsStraight(second) : nullptr;
                // A solution beyond the ends of a segment is refused. When dragged, the point
                // keeps its last place and stays defined; otherwise it becomes undefined.
                if (onSegment && !WithinSegment(chosen, onSegment->A(), onSegment->B())) {
                    if (!dragged) {
                        flags &= ~OF_DEFINED;
                    }
                } else {
                    x = chosen.x;
                    y = chosen.y;
                }
            }
        } else {
            const TRealPoint dv{g.x - p->x, g.y - p->y};
            const double m = std::hypot(dv.x, dv.y);
            // Moves the point onto the circle of radius h about p, in the direction of g. With p
            // at (0, 0), g at (30, 40) and h = 100, m is 50 and the point goes to (60, 80). If h
            // is not positive or g coincides with p there is no usable direction, and the old
            // position stays.
            if (h > 0 && m > Epsilon) {
                x = p->x + dv.x * h / m;
                y = p->y + dv.y * h / m;
            }
        }
    } else if (const TSegment* l = AsStraight(carrier)) {
        TRealPoint f;
        const bool found = FootOfPerpendicular(l->A(), l->B(), g, f);
        if (IsSegmentKind(carrier->kind)) {
            // Dragged beyond an end, the point keeps its last place on the segment.
            if (found && WithinSegment(f, l->A(), l->B())) {
                x = f.x;
                y = f.y;
            } else if (!dragged) {
                flags &= ~OF_DEFINED;
            }
        } else if (found) {
            x = f.x;
            y = f.y;
        } else {
            flags &= ~OF_DEFINED;
        }
    } else if (const TCircle* c = AsCircle(carrier)) {
        const TRealPoint dv{g.x - c->ax, g.y - c->ay};
        const double m = std::hypot(dv.x, dv.y);
        // Projects g radially onto the rim. At the centre no direction exists, so the point
        // becomes undefined rather than dividing by zero.
        if (m > Epsilon) {
            x = c->ax + dv.x * c->radius / m;
            y = c->ay + dv.y * c->radius / m;
        } else {
            flags &= ~OF_DEFINED;
        }
    } else {
        flags &= ~OF_DEFINED;
    }
    // The range bit was set at the top, so here it need only be cleared, and only for a position
    // that was really found.
    if (IsDefined() && !Context().InRange({x, y})) {
        flags &= ~OF_IN_RANGE;
    }
}

void TBasePoint::ScaleAbout(double cx, double cy, double k) {
    x = cx + (x - cx) * k;
    y = cy + (y - cy) * k;
    SetRangeFlag();
}

void TBasePoint::Translate(double dx, double dy) {
    x += dx;
    y += dy;
    SetRangeFlag();
}

void TBasePoint::Draw() {
    if (IsShown()) {
        DrawPoint();
    }
}

void TBasePoint::DrawPoint() {
    TModelContext& ctx = Context();
    TDC* dc = ctx.output.dc;
    if (!dc) {
        return;
    }
    SelectStatePen();
    const int px = DeviceCoord(x);
    const int py = DeviceCoord(y);
    const int s = ctx.Settings().pointSize;
    // Reaches s - 1 before the centre and s beyond it: with s = 3, from px - 2 to px + 3.
    auto square = [&] { dc->Rectangle(px - (s - 1), py - (s - 1), px + s, py + s); };
    if (flags & OF_VISIBLE) {
        // A macro or highlight mark replaces the point's own style by a filled square; when both
        // are set, the macro brush wins.
        if (flags & (OF_MACRO | OF_HIGHLIGHT)) {
            ctx.SelectBrush((flags & OF_MACRO) ? ctx.MacroBrush() : ctx.HighlightBrush());
            square();
            return;
        }
        switch (style) {
            case 0:
                ctx.SelectBrush(brush);
                dc->Ellipse(px - s, py - s, px + s + 1, py + s + 1);
                break;
            case 1:
                ctx.SelectNullBrush();
                dc->Ellipse(px - (s - 1), py - (s - 1), px + s, py + s);
                break;
            case 2:
                ctx.SelectBrush(brush);
                square();
                break;
            case 3:
                ctx.SelectNullBrush();
                square();
                break;
            default:
                break;
        }
    } else if (flags & OF_TEMP_SHOWN) {
        // A hidden point that is shown for the moment gets a hollow square, whatever its style.
        ctx.SelectNullBrush();
        square();
    }
}

void TBasePoint::AddFriend(std::int16_t n) {
    TBasePoint* other = dynamic_cast<TBasePoint*>(Drawing().ObjectByNumber(n));
    if (!other) {
        return;
    }
    friends.Append(n);
    other->friends.Append(Number());
}

void TBasePoint::RemoveFriend(std::int16_t n) {
    // The entry must go before the other point is called, because that point calls back here. The
    // mutual calls end when one side finds nothing more to erase; leaving the entry in place would
    // make them endless.
    if (!friends.EraseFirst(n)) {
        return;
    }
    if (auto* other = dynamic_cast<TBasePoint*>(Drawing().ObjectByNumber(n))) {
        other->RemoveFriend(Number());
    }
}

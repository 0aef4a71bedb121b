/*
 * Ties two points together at a fixed distance. The segment moves nothing itself: Recompute only
 * checks the distance, while the points follow each other through friend or parent entries made by
 * Bind and removed by Unbind. During a drag, MarkDependants adds bindings with negative numbers,
 * which TDrawing::ClearBindings takes away after the update.
 */
#include "model/fixed_segment.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/drawing.h"
#include "model/geometry.h"
#include "model/model_context.h"
#include "model/object_cast.h"
#include "terms/numeric.h"

namespace {

// Tests the exact kind, so a TBasePoint of any other kind gives null. Bind depends on this to
// choose the sort of link.
TBasePoint* BasePointOf(TGeoObject* o) {
    return o && o->kind == kBasePoint ? dynamic_cast<TBasePoint*>(o) : nullptr;
}

}  // namespace

// The parents are sorted by number, which TDrawing::FixedSegmentLength relies on in its search.
TFixedSegment::TFixedSegment(TDrawing& drawing, std::int16_t p1, std::int16_t p2, double len,
                             bool visible)
    : TSegment(drawing, std::min(p1, p2), std::max(p1, p2), visible, TTwoParents{}), length(len) {
    kind = kFixedSegment;
    SetMeasureOwnLine(!visible);
    Recompute();
    Draw();
}

TFixedSegment::TFixedSegment(TStream& s) : TSegment(s) {
    length = s.ReadReal();
}

void TFixedSegment::Store(TStream& s) const {
    TSegment::Store(s);
    s.WriteReal(length);
}

std::string TFixedSegment::Describe() const {
    return FormatText(1503, {NameText(), FormatNumber(length / Context().pixelsPerCm),
                             ParentName(0), ParentName(1)});
}

void TFixedSegment::Recompute() {
    // The base class has to run first, as it supplies the end coordinates and the defined state
    // tested next.
    TSegment::Recompute();
    if (!IsDefined()) {
        return;
    }
    const double deviation = std::fabs(std::hypot(bx - ax, by - ay) - length);
    // Written as a negation so that a deviation that is not a number also makes the segment
    // undefined.
    if (!(0.01 > deviation * Context().pixelsPerCm)) {
        flags &= ~(OF_DEFINED | OF_IN_RANGE);
    }
}

void TFixedSegment::ScaleAbout(double cx, double cy, double k) {
    TSegment::ScaleAbout(cx, cy, k);
    // length is in the same unit as the coordinates and must grow with them. Ends 50 apart scaled
    // by 2 are 100 apart; with the old length the next Recompute would make the segment undefined.
    length *= k;
}

void TFixedSegment::MarkDependants(bool withFriends) {
    // Ends the recursion: the segment and its points lead back to one another, so without the mark
    // the walk would not stop.
    if (flags & OF_MARK) {
        return;
    }
    flags |= OF_MARK;
    TDrawing& d = Drawing();
    if (withFriends && d.IndexOfNumber(Number()) <= d.activeEnd) {
        const std::int16_t ends[2] = {parents[0], parents[1]};
        for (int e = 0; e < 2; ++e) {
            TBasePoint* p = BasePointOf(Parent(e));
            // An end already marked is where the movement comes from; only the other one is to be
            // pulled along.
            if (!p || (p->flags & OF_MARK)) {
                continue;
            }
            // The minus sign sets this temporary parent apart from a real one. With ends 3 and 7
            // and a drag starting at 3, point 7 receives the parent −3.
            const auto binding = static_cast<std::int16_t>(-ends[1 - e]);
            if (!p->HasParent(binding)) {
                p->AddParent(binding);
            }
            p->MarkDependants(withFriends);
        }
    }
    for (std::size_t i = children.Size(); i-- > 0;) {
        if (TGeoObject* child = ChildAt(i)) {
            child->MarkDependants(withFriends);
        }
    }
}

void TFixedSegment::Unbind() {
    TGeoObject* p = Parent(0);
    TGeoObject* q = Parent(1);
    const std::int16_t p1 = parents[0];
    const std::int16_t p2 = parents[1];
    if (p) {
        p->RemoveParent(p2);
    }
    if (q) {
        q->RemoveParent(p1);
    }
    if (TBasePoint* bp = AsPoint(p); bp && bp->IsFriend(p2)) {
        bp->RemoveFriend(p2);
    }
}

void TFixedSegment::Bind() {
    TGeoObject* p = Parent(0);
    TGeoObject* q = Parent(1);
    const std::int16_t p1 = parents[0];
    const std::int16_t p2 = parents[1];
    // Old parent links between the ends are removed first, so binding again does not leave
    // duplicates.
    if (p) {
        p->RemoveParent(p2);
    }
    if (q) {
        q->RemoveParent(p1);
    }
    TBasePoint* bp = BasePointOf(p);
    TBasePoint* bq = BasePointOf(q);
    // Two base points become friends, as neither depends on the other and either may pull.
    if (bp && bq) {
        if (!bp->IsFriend(p2)) {
            bp->AddFriend(p2);
        }
        return;
    }
    if (TBasePoint* qp = AsPoint(q); qp && qp->IsFriend(p1)) {
        qp->RemoveFriend(p1);
    }
    // With a single base point, that one becomes dependent on the other end, which cannot follow
    // it.
    if (bq) {
        bq->AddParent(p1);
    } else if (bp) {
        bp->AddParent(p2);
    }
}

void TFixedSegment::Withdraw() {
    Unbind();
    TSegment::Withdraw();
}

void TFixedSegment::Reinstate() {
    TSegment::Withdraw();
    Bind();
    TGeoObject* p = Parent(0);
    TGeoObject* q = Parent(1);
    TGeoObject* e = p;
    // Chooses the end that stays put while the other adjusts. It is q if p is a base point and q
    // is not, or if p is a base point without parents; otherwise it is p.
    if (BasePointOf(p) && (!BasePointOf(q) || p->parents[0] == 0)) {
        e = q;
    }
    const TBasePoint* ep = AsPoint(e);
    if (!ep) {
        return;
    }
    TDrawing& d = Drawing();
    // The point is dragged to where it already is, which makes its dependants, and so the other
    // end, update to the fixed length.
    d.dragX = static_cast<std::int16_t>(DeviceCoord(ep->x));
    d.dragY = static_cast<std::int16_t>(DeviceCoord(ep->y));
    d.DragUpdate(ep->Number());
}

void TFixedSegment::Dismantle() {
    const std::int16_t ends[2] = {parents[0], parents[1]};
    for (int i = 0; i < 2; ++i) {
        TGeoObject* e = Parent(i);
        if (!e) {
            continue;
        }
        const std::int16_t other = ends[1 - i];
        if (auto* point = dynamic_cast<TBasePoint*>(e)) {
            // Repeats until nothing is erased, so duplicate friend entries go as well.
            while (point->friends.EraseFirst(other)) {
            }
        }
        for (std::size_t c = e->children.Size(); c-- > 0;) {
            if (e->children[c] == Number() || e->children[c] == other) {
                e->children.EraseAt(c);
            }
        }
        for (int k = 1; k >= 0; --k) {
            if (e->parents[k] == other) {
                // Closes the gap so that no empty slot precedes a used one: parents 3, 7, 9
                // without 7 become 3, 9, 0.
                for (int j = k; j < 2; ++j) {
                    e->parents[j] = e->parents[j + 1];
                }
                e->parents[2] = 0;
                break;
            }
        }
    }
    TSegment::Withdraw();
    LeaveParents();
}

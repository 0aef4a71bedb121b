// Searches over the drawing: equivalent constructions, fixed lengths, relation checks and the
// construction description.

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "model/cycle_edges.h"
#include "model/drawing.h"
#include "model/fixed_segment.h"
#include "model/kinds.h"
#include "platform/cp1252.h"

namespace {

// Numbers are compared with their sign, so a parent stored as −7 does not match 7.
bool Unordered(const TGeoObject& o, std::int16_t p1, std::int16_t p2) {
    return (o.parents[0] == p1 && o.parents[1] == p2) || (o.parents[0] == p2 && o.parents[1] == p1);
}

// The switch goes by the requested kind, not by that of o. Whether the order of the parents
// matters depends on the kind, and value and term are compared only for kinds that carry a
// parameter.
bool Accepts(const TGeoObject& o, std::int16_t kind, std::int16_t p1, std::int16_t p2,
             std::int16_t p3, double value, std::string_view term) {
    switch (kind) {
        case 11:
        case 12:
            // Either of the two kinds answers a request for the other.
            return (o.kind == 11 || o.kind == 12) && Unordered(o, p1, p2);
        case 15:
        case 41:
            return o.kind == kind && o.parents[0] == p1 && o.parents[1] == p2;
        case 31:
        case 37:
            // Any segment kind between the same two points will do, whichever of the two kinds was
            // asked for.
            return IsSegmentKind(o.kind) && Unordered(o, p1, p2);
        case 36:
        case 52:
            return o.kind == kind && o.parents[0] == p1 && o.parents[1] == p2 && o.parents[2] == p3;
        case 30:
        case 40:
            return false;  // base lines and base circles are always new
        case 38:
            return o.kind == kind && o.parents[0] == p1 && o.parents[1] == p2 &&
                   o.SameParameter(value, term);
        case 39:
            return KindInCategory(39, o.kind) && Unordered(o, p1, p2);
        case 42:
        case 43:
            return o.kind == kind && o.parents[0] == p1 && o.SameParameter(value, term);
        case 48:
            return o.kind == kind && o.parents[0] == p1 && o.parents[1] == p2 &&
                   o.SameParameter(value, term);
        case 82:
            return o.kind == kind && o.parents[0] == p1;
        default:
            // The remaining kinds are taken as symmetric in their first two parents; p3 plays no
            // part.
            return o.kind == kind && Unordered(o, p1, p2);
    }
}

}  // namespace

// Returns the match at the lowest index and hands out its number, or 0 when there is none. Only
// the first StayingCount() objects are considered.
bool TDrawing::FindEquivalent(std::int16_t kind, std::int16_t p1, std::int16_t p2, std::int16_t p3,
                              double value, std::string_view term, std::int16_t& number) const {
    number = 0;
    auto accepts = [&](const TGeoObject& o) { return Accepts(o, kind, p1, p2, p3, value, term); };
    int found = -1;
    if (kind == kDistanceMeasure) {
        // Only distance measures can answer.
        found = FirstListed(distanceMeasures_, StayingCount(), accepts);
    } else {
        for (int i = 0; i < StayingCount() && found < 0; ++i) {
            if (At(i) && accepts(*At(i))) {
                found = i;
            }
        }
    }
    if (found >= 0) {
        number = At(found)->Number();
    }
    return found >= 0;
}

int TDrawing::FirstListed(const std::vector<std::int16_t>& numbers, int end,
                          const std::function<bool(const TGeoObject&)>& accepts) const {
    int best = -1;
    for (std::int16_t n : numbers) {
        const TSlot* slot = SlotOf(n);
        if (slot && slot->count > 1) {
            // What was found so far can be dropped, since the scan covers the whole range from
            // index 0.
            best = -1;  // the index knows only the last of several; scan as documented
            for (int i = 0; i < end && best < 0; ++i) {
                if (At(i) && accepts(*At(i))) {
                    best = i;
                }
            }
            return best;
        }
        const int i = IndexOfNumber(n);
        // The listed numbers need not be in index order, so the smallest index is kept: hits at 9
        // and then 4 give 4. accepts comes last, after the range tests that make At(i) valid.
        if (i >= 0 && i < end && (best < 0 || i < best) && accepts(*At(i))) {
            best = i;
        }
    }
    return best;
}

// Only fixed-length segments can answer; of several the one at the lowest index counts, as
// in a scan from the start.
double TDrawing::FixedSegmentLength(std::int16_t a, std::int16_t b) const {
    // TFixedSegment stores its parents with the smaller number first, so one comparison is enough
    // after sorting: a = 7, b = 3 looks for parents 3 and 7.
    const std::int16_t low = std::min(a, b);
    const std::int16_t high = std::max(a, b);
    const int i = FirstListed(fixedSegments_, Count(), [&](const TGeoObject& o) {
        return o.kind == kFixedSegment && o.parents[0] == low && o.parents[1] == high &&
               dynamic_cast<const TFixedSegment*>(&o) != nullptr;
    });
    // The cast cannot fail here, because the search accepted only objects that pass it. −1 stands
    // for no such segment.
    return i >= 0 ? dynamic_cast<const TFixedSegment*>(At(i))->length : -1.0;
}

// Works in two stages. The first pass looks for missing partners and tests whether all relations
// follow the list order; only if they do not are edge lists built and cycles cut. The result is
// false if a partner was missing or a cycle had to be cut.
bool TDrawing::CheckRelations() {
    bool intact = true;
    // Relations to objects that are missing are dropped. Parents that all come earlier and
    // children that all come later, as the program builds them, leave no room for a cycle.
    bool ordered = true;
    for (int i = 0; i < Count(); ++i) {
        TGeoObject* o = At(i);
        for (std::int16_t p : o->parents) {
            // A pull-along binding is stored as a negative number, hence the abs. An empty slot,
            // 0, gives −1, which passes the order test below.
            const int at = p == 0 ? -1 : IndexOfNumber(static_cast<std::int16_t>(std::abs(p)));
            if (p != 0 && at < 0) {
                intact = false;
            }
            ordered = ordered && at < i;
        }
        // Counting down keeps the remaining positions valid when EraseAt closes a gap.
        for (std::size_t c = o->children.Size(); c-- > 0;) {
            const int at = IndexOfNumber(static_cast<std::int16_t>(std::abs(o->children[c])));
            if (at < 0) {
                o->children.EraseAt(c);
                intact = false;
            }
            // For a child just dropped at is −1, so this also clears ordered and the cycle search
            // is run.
            ordered = ordered && at > i;
        }
    }
    if (ordered) {
        return intact;
    }
    // Edges by index, to parents and to children.
    TEdgeLists toParents;
    TEdgeLists toChildren;
    toParents.start.reserve(static_cast<std::size_t>(Count()) + 1);
    toChildren.start.reserve(static_cast<std::size_t>(Count()) + 1);
    for (int i = 0; i < Count(); ++i) {
        const TGeoObject* o = At(i);
        for (std::int16_t p : o->parents) {
            const int at = p == 0 ? -1 : IndexOfNumber(static_cast<std::int16_t>(std::abs(p)));
            if (at >= 0) {
                toParents.to.push_back(at);
            }
        }
        // Needed after each object, even one without edges, so that node numbers equal list
        // indexes; the loops below pass them to At().
        toParents.EndNode();
        for (std::size_t c = o->children.Size(); c-- > 0;) {
            const int at = IndexOfNumber(static_cast<std::int16_t>(std::abs(o->children[c])));
            if (at >= 0) {
                toChildren.to.push_back(at);
            }
        }
        toChildren.EndNode();
    }
    // The walks along the relations would never end on a cycle: it is cut where it closes.
    for (auto [from, to] : CycleClosingEdges(toParents)) {
        // Both indexes stay valid throughout, as cutting changes relations but not the list.
        TGeoObject* o = At(from);
        const std::int16_t n = At(to)->Number();
        // Without that parent and the ones after it the object is not defined.
        for (int k = 0; k < 3; ++k) {
            if (std::abs(o->parents[k]) == n) {
                // With parents 4, 7, 9 and the cycle closing at 7, what remains is 4, 0, 0.
                for (int j = k; j < 3; ++j) {
                    o->parents[j] = 0;
                }
                break;
            }
        }
        intact = false;
    }
    for (auto [from, to] : CycleClosingEdges(toChildren)) {
        TGeoObject* o = At(from);
        const std::int16_t n = At(to)->Number();
        // There is no break here: a child listed twice must lose both entries, or the cycle would
        // remain.
        for (std::size_t c = o->children.Size(); c-- > 0;) {
            if (std::abs(o->children[c]) == n) {
                o->children.EraseAt(c);
            }
        }
        intact = false;
    }
    return intact;
}

void TDrawing::DeleteAllLocusLines() {
    for (int i = Count() - 1; i >= 0; --i) {
        // Deleting takes dependants along, so the list can shrink by more than one. If a deletion
        // at index 8 of 10 objects removes 3, only 7 are left and index 7 no longer exists.
        if (i < Count() && At(i)->kind == kLocusLine) {
            DeleteWithDependants(At(i)->Number());
        }
    }
}

void TDrawing::DeleteUndefinedLocusLines() {
    for (int i = Count() - 1; i >= 0; --i) {
        if (i < Count() && At(i)->kind == kLocusLine && !At(i)->IsDefined()) {
            DeleteWithDependants(At(i)->Number());
        }
    }
    locusDirty = false;
}

// Appends to text and counts what it already holds towards capacity, in characters rather than
// bytes. Returns true if the end of the active objects was reached, false if room ran out first.
bool TDrawing::DescribeAll(std::string& text, std::size_t capacity) const {
    std::size_t length = Utf8Length(text);
    int i = 5;
    for (; i <= activeEnd && i < Count(); ++i) {
        // The first test protects the unsigned subtraction from wrapping round. The limit is
        // checked before a line is added: with a capacity of 1000, no further line is begun once
        // length reaches 745, which leaves 255 characters for the last one.
        if (capacity < 255 || length >= capacity - 255) {
            break;
        }
        const TGeoObject* o = At(i);
        std::string line;
        // Three forms tell the states apart: plain for shown objects, round brackets for defined
        // but not shown ones, braces for undefined ones.
        if (o->IsShown()) {
            line = " " + o->Describe() + "\r\n";
        } else if (o->IsDefined()) {
            line = "  ( " + o->Describe() + " )\r\n";
        } else {
            line = "  {{ " + o->Describe() + " }}\r\n";
        }
        length += Utf8Length(line);
        text += line;
    }
    return i > activeEnd || i >= Count();
}

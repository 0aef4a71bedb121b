#include "files/version_upgrade.h"

#include <vector>

#include "model/circle_intersection.h"
#include "model/distance_measure.h"
#include "model/drawing.h"
#include "model/drawing_terms.h"
#include "model/fixed_segment.h"
#include "model/kinds.h"
#include "model/model_context.h"
#include "model/second_intersection.h"
#include "model/term_angle_line.h"
#include "model/term_circle.h"
#include "settings/display_settings.h"

namespace {

std::vector<std::int16_t> NumbersOfKind(const TDrawing& drawing, std::int16_t kind) {
    std::vector<std::int16_t> numbers;
    for (int i = 0; i < drawing.Count(); ++i) {
        if (drawing.At(i)->kind == kind) {
            numbers.push_back(drawing.At(i)->Number());
        }
    }
    return numbers;
}

// A distance between two points that a straight object joins needs no line of its own.
void DecideOwnLines(TDrawing& drawing) {
    for (int i = 0; i < drawing.Count(); ++i) {
        auto* measure = dynamic_cast<TDistanceMeasure*>(drawing.At(i));
        if (!measure || measure->kind != kDistanceMeasure) {
            continue;
        }
        std::int16_t joining = 0;
        const bool joined =
            measure->cat1 == 29 && measure->cat2 == 29 &&
            drawing.FindEquivalent(39, measure->parents[0], measure->parents[1], 0, 0, "", joining);
        if (joined) {
            measure->flags &= ~OF_OWN_LINE;
        } else {
            measure->flags |= OF_OWN_LINE;
        }
    }
}

// Older files did not know that a circle intersection can be a point that exists already.
void FindKnownPoints(TDrawing& drawing) {
    for (std::int16_t n : NumbersOfKind(drawing, kCircleIntersection)) {
        auto* point = dynamic_cast<TCircleIntersection*>(drawing.ObjectByNumber(n));
        if (!point) {
            continue;
        }
        point->FindKnownPoint();
        if (point->parents[2] > 0) {
            point->Recompute();
            drawing.RecomputeDependants(n);
        }
    }
}

// The child takes `to` in the place where it had `from`, so that the order of its parents,
// which the constructions depend on, stays.
void ReplaceParent(TDrawing& drawing, TGeoObject& child, std::int16_t from, std::int16_t to) {
    int at = 0;
    while (at < 3 && child.parents[at] != from) {
        ++at;
    }
    child.RemoveParent(from);
    if (at == 3 || child.kind == kBasePoint) {
        return;
    }
    for (int i = 2; i > at; --i) {
        child.parents[i] = child.parents[i - 1];
    }
    child.parents[at] = to;
    if (TGeoObject* parent = drawing.ObjectByNumber(to)) {
        parent->children.Append(child.Number());
    }
    if (auto* segment = dynamic_cast<TFixedSegment*>(&child)) {
        segment->Bind();
    }
}

// A second intersection that coincides with a known common point is that point: its
// dependants move over to the point and it goes.
void DissolveSecondIntersections(TDrawing& drawing) {
    for (std::int16_t n : NumbersOfKind(drawing, kSecondIntersection)) {
        auto* second = dynamic_cast<TSecondIntersection*>(drawing.ObjectByNumber(n));
        const auto* first =
            second ? dynamic_cast<const TCircleIntersection*>(second->Parent(0)) : nullptr;
        const std::int16_t known = first ? first->parents[2] : 0;
        if (known <= 0) {
            continue;
        }
        second->ShowName(false);
        const std::vector<std::int16_t> children = second->children.Items();
        for (std::int16_t c : children) {
            if (TGeoObject* child = drawing.ObjectByNumber(c); child && child != second) {
                ReplaceParent(drawing, *child, n, known);
            }
        }
        drawing.DeleteWithDependants(n);
        drawing.RecomputeDependants(known);
    }
}

// Files before 1.3 have no coordinate system, and a damaged later one may lack it; the call
// leaves one that is there.
void AddCoordinateSystem(TDrawing& drawing) {
    const TModelContext& context = drawing.Context();
    const TRealPoint centre = context.RangeCentre();
    drawing.CreateCoordinateSystem(centre.x, centre.y, context.Settings().coordGridSpacing,
                                   context.Settings().coordSystemVisible);
}

// Measure calls in the terms of 1.3 lack the list of the measured objects.
void CompleteTerms(TDrawing& drawing) {
    const TDrawingTerms terms(drawing);
    for (int i = 0; i < drawing.Count(); ++i) {
        TTerm* term = nullptr;
        if (const auto* circle = dynamic_cast<const TTermCircle*>(drawing.At(i))) {
            term = circle->Term();
        } else if (const auto* line = dynamic_cast<const TTermAngleLine*>(drawing.At(i))) {
            term = line->Term();
        }
        if (term) {
            term->CompleteParentLists(terms);
        }
    }
}

}  // namespace

void UpgradeDrawing(TDrawing& drawing, const std::string& header) {
    if (header <= "ORTHEX 1.1") {
        DecideOwnLines(drawing);
    }
    if (header <= "ORTHEX 1.2") {
        FindKnownPoints(drawing);
        DissolveSecondIntersections(drawing);
        AddCoordinateSystem(drawing);
    }
    if (header == "ORTHEX 1.3") {
        CompleteTerms(drawing);
    }
    // Otherwise its first five objects would be taken for the coordinate system.
    if (header >= "ORTHEX 1.4") {
        AddCoordinateSystem(drawing);
    }
}

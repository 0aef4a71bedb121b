// Replacing a point by a free base point or by a point with fixed coordinates at its place.

#include <memory>
#include <utility>
#include <vector>

#include "model/coord_point.h"
#include "model/drawing.h"
#include "model/fixed_segment.h"
#include "model/kinds.h"
#include "model/object_cast.h"
#include "model/origin.h"

TBasePoint* TDrawing::ConvertToBasePoint(std::int16_t n) {
    return ReplacePoint(n, false);
}

TBasePoint* TDrawing::ConvertToCoordPoint(std::int16_t n) {
    return ReplacePoint(n, true);
}

TBasePoint* TDrawing::ReplacePoint(std::int16_t n, bool toCoordPoint) {
    TBasePoint* old = AsPoint(ObjectByNumber(n));
    if (!old || Count() < 5) {
        return nullptr;
    }
    const std::int16_t yUnit = At(4)->Number();
    if (!toCoordPoint) {
        old->RemoveParent(yUnit);
    }
    const bool wasVisible = (old->flags & OF_VISIBLE) != 0;
    const bool wasLabelled = (old->flags & OF_LABELLED) != 0;
    old->SetVisible(false);
    old->flags &= ~OF_VISIBLE;
    // The new point holds the place alone: the old one's own bindings go with it.
    old->LeaveParents();

    // The new point is made under the old one's number, so that a drawing whose numbers are
    // all used can still bind and fix its points.
    const int next = std::exchange(nextNumber, n);
    std::unique_ptr<TBasePoint> point;
    if (toCoordPoint) {
        const TRealPoint c = WindowToCoord(*this, old->x, old->y);
        point = std::make_unique<TCoordPoint>(*this, c.x, c.y, false);
    } else {
        point = std::make_unique<TBasePoint>(*this, old->x, old->y, wasVisible);
    }
    nextNumber = next;
    Renumber(*old, 30000);
    for (std::int16_t child : old->children.Items()) {
        point->children.Append(child);
    }
    old->children.Clear();
    if (toCoordPoint) {
        point->SetVisible(wasVisible);
    }
    point->name = old->name;
    --pointCounter;
    if (wasLabelled) {
        point->flags |= OF_LABELLED;
    }

    const int at = IndexOf(*old);
    std::unique_ptr<TGeoObject> replaced = DetachAt(at);
    TBasePoint* raw = point.get();
    InsertAt(at, std::move(point));
    for (std::int16_t s : std::vector<std::int16_t>(fixedSegments_)) {
        auto* segment = dynamic_cast<TFixedSegment*>(ObjectByNumber(s));
        if (segment && (segment->parents[0] == n || segment->parents[1] == n)) {
            segment->Bind();
        }
    }
    Destroy(std::move(replaced));
    return raw;
}

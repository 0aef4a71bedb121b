/*
 * Collects the shown objects near a window position and picks one of them. FindHits delivers
 * newest first, and SmallestKindHit relies on that order to settle ties.
 */
#include "construct/hit_list.h"

#include "model/base_point.h"
#include "model/drawing.h"
#include "model/kinds.h"
#include "model/model_context.h"
#include "settings/display_settings.h"

THitList FindHits(TDrawing& drawing, int x, int y, int category) {
    THitList hits;
    const double range = drawing.Context().Settings().catchRange;
    // Starts at the last active object, so withdrawn ones are never hit; an empty drawing gives -1
    // and no pass.
    for (int i = std::min(drawing.activeEnd, drawing.Count() - 1); i >= 0; --i) {
        if (hits.numbers.size() >= THitList::kMaxHits) {
            break;
        }
        TGeoObject* object = drawing.At(i);
        if (!object->IsShown() || !(object->DistanceTo(x, y) < range)) {
            continue;
        }
        if (KindInCategory(category, object->kind)) {
            hits.numbers.push_back(object->Number());
        }
        if (IsPointKind(object->kind)) {
            if (const auto* point = dynamic_cast<const TBasePoint*>(object)) {
                // Later passes reach older points and overwrite this, which leaves the earliest
                // one reached.
                hits.pointPosition = point->Position();
            }
        }
    }
    return hits;
}

std::int16_t SmallestKindHit(const TDrawing& drawing, const THitList& hits) {
    std::int16_t best = 0;
    int bestKind = 0;
    for (std::int16_t n : hits.numbers) {
        const TGeoObject* object = drawing.ObjectByNumber(n);
        // The strict comparison keeps the first, and so newest, hit among equal kinds.
        if (object != nullptr && (best == 0 || object->kind < bestKind)) {
            best = n;
            bestKind = object->kind;
        }
    }
    return best;
}

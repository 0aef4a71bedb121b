/*
 * Looks for an equal object before a construction is made and settles what happens to it. Both
 * functions share one search and tell active objects from withdrawn ones by their position
 * relative to activeEnd.
 */
#include "construct/duplicate_test.h"

#include "model/drawing.h"

namespace {

bool Withdrawn(const TDrawing& drawing, std::int16_t n) {
    // With activeEnd at 7, the object at position 7 is still active and the one at 8 is withdrawn.
    return drawing.IndexOfNumber(n) > drawing.activeEnd;
}

}  // namespace

TDuplicateCode DuplicateTest(TDrawing& drawing, std::int16_t kind, const std::int16_t picks[3],
                             double value, std::string_view term) {
    std::int16_t found = 0;
    if (!drawing.FindEquivalent(kind, picks[0], picks[1], picks[2], value, term, found)) {
        return kGoAhead;
    }
    TGeoObject* object = drawing.ObjectByNumber(found);
    if (object == nullptr) {
        return kGoAhead;
    }
    if (Withdrawn(drawing, found)) {
        // A withdrawn match may have a different kind, and bringing that back would not give the
        // requested object.
        if (object->kind == kind) {
            drawing.Reactivate(found);
            return kBroughtBack;
        }
        drawing.DeleteWithDependants(found);
        return kGoAhead;
    }
    if (!(object->flags & OF_VISIBLE)) {
        object->SetVisible(true);
        return kMadeVisible;
    }
    return kExists;
}

bool ReuseEquivalent(TDrawing& drawing, std::int16_t kind, std::int16_t p1, std::int16_t p2) {
    std::int16_t found = 0;
    if (!drawing.FindEquivalent(kind, p1, p2, 0, 0, {}, found)) {
        return false;
    }
    if (Withdrawn(drawing, found)) {
        drawing.Reactivate(found);
    } else if (TGeoObject* object = drawing.ObjectByNumber(found)) {
        object->SetVisible(true);
    }
    return true;
}

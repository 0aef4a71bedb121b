/*
 * Decides which object a mouse position means when several lie close together. ChoosePick works on
 * a ready hit list and may ask the user, while ObjectAt searches the drawing itself and settles
 * the matter silently by kind.
 */
#include "construct/pick_choice.h"

#include "construct/dialogs.h"
#include "construct/hit_list.h"
#include "model/drawing.h"
#include "model/kinds.h"
#include "model/model_context.h"
#include "settings/display_settings.h"

int ClassOrder(int kind) {
    if (kind < 30) {
        return 10;
    }
    // Tested before the ranges below, so a segment ranks ahead of every other kind from 30 up.
    if (IsSegmentKind(kind)) {
        return 20;
    }
    if (kind < 40) {
        return 30;
    }
    if (kind < 70) {
        return 40;
    }
    if (kind <= 80) {
        return 70;
    }
    return kind == kDistanceMeasure ? 81 : 82;
}

namespace {

void ReduceByClassOrder(const TDrawing& drawing, THitList& hits) {
    int best = 1000;
    int count = 0;
    std::int16_t chosen = 0;
    for (std::int16_t n : hits.numbers) {
        const TGeoObject* object = drawing.ObjectByNumber(n);
        if (object == nullptr) {
            continue;
        }
        const int order = ClassOrder(object->kind);
        if (order < best) {
            best = order;
            count = 1;
            chosen = n;
        } else if (order == best) {
            ++count;
        }
    }
    // Only a single best object replaces the list. Ranks 10, 20, 20 leave the first; ranks 20, 20,
    // 30 leave all three for the user to choose from.
    if (count == 1) {
        hits.numbers.assign(1, chosen);
    }
}

}  // namespace

std::int16_t ChoosePick(TDrawing& drawing, THitList& hits, int mode, TConstructDialogs& dialogs,
                        bool& asked) {
    if ((mode == 119 || mode == 112) && hits.numbers.size() > 1) {
        ReduceByClassOrder(drawing, hits);
    }
    asked = hits.numbers.size() > 1;
    // The result is read from the front, so the dialog has to leave the chosen number there.
    if (asked && !dialogs.ChooseObject(hits.numbers)) {
        hits.numbers.clear();
    }
    return hits.numbers.empty() ? 0 : hits.numbers.front();
}

std::int16_t ObjectAt(TDrawing& drawing, int x, int y) {
    const double range = drawing.Context().Settings().catchRange;
    std::int16_t best = 0;
    int bestKind = 0;
    // Runs from the newest active object down, and a tie does not replace best, so of two equal
    // kinds the later one wins.
    for (int i = std::min(drawing.activeEnd, drawing.Count() - 1); i >= 0; --i) {
        TGeoObject* object = drawing.At(i);
        if (!object->IsShown() || !(object->DistanceTo(x, y) < range)) {
            continue;
        }
        const int kind = object->kind;
        bool better = best == 0;
        if (!better) {
            // Kinds below 30 beat segments, segments beat the rest, and otherwise the smaller kind
            // wins.
            if (IsSegmentKind(kind)) {
                better = bestKind >= 30 && !IsSegmentKind(bestKind);
            } else if (IsSegmentKind(bestKind)) {
                better = kind < 30;
            } else {
                better = kind < bestKind;
            }
        }
        if (better) {
            best = object->Number();
            bestKind = kind;
        }
    }
    return best;
}

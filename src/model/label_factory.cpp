/*
 * Picks the label class from the owner's kind and builds the label in the owner's drawing with the
 * owner's colour. The caller receives ownership and must still insert the label.
 */
#include "model/label_factory.h"

#include "model/angle_label.h"
#include "model/circle_label.h"
#include "model/kinds.h"
#include "model/line_label.h"
#include "model/point_label.h"
#include "model/segment_label.h"

std::unique_ptr<TGeoObject> MakeNameLabel(TGeoObject& owner) {
    TDrawing& d = owner.Drawing();
    const int k = owner.kind;
    if (k >= 10 && k <= 21) {
        return std::make_unique<TPointLabel>(d, owner, owner.colour);
    }
    if (IsSegmentKind(k)) {
        return std::make_unique<TSegmentLabel>(d, owner, owner.colour);
    }
    // The gaps at 31 and 37 are the segment kinds, which have already returned above.
    if (k == 29 || k == 30 || (k >= 32 && k <= 36) || k == 38 || k == 48) {
        return std::make_unique<TLineLabel>(d, owner, owner.colour);
    }
    if (k >= 40 && k <= 43) {
        return std::make_unique<TCircleLabel>(d, owner, owner.colour);
    }
    if (k == kAngle) {
        return std::make_unique<TAngleLabel>(d, owner, owner.colour);
    }
    return nullptr;
}

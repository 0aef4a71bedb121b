/*
 * Carries one drag from Grab through repeated Follow calls to Drop, remembering the object by
 * number and kind instead of by pointer. Each step looks the object up again, and number 0 means
 * that nothing is held, so Follow and Drop then do nothing.
 */
#include "construct/drag_object.h"

#include "construct/hit_list.h"
#include "model/angle.h"
#include "model/base_circle.h"
#include "model/drawing.h"
#include "model/kinds.h"
#include "model/model_context.h"
#include "model/name_label.h"

bool TDragObject::Grab(TDrawing& drawing, const THitList& hits, TPoint mouse) {
    Clear();
    const std::int16_t n = SmallestKindHit(drawing, hits);
    TGeoObject* object = drawing.ObjectByNumber(n);
    if (object == nullptr) {
        return false;
    }
    number_ = n;
    kind_ = object->kind;
    if (auto* circle = dynamic_cast<TBaseCircle*>(object); circle && kind_ == kBaseCircle) {
        // With ax at 130 and the mouse at 100, bx becomes 30, the centre's distance from the
        // mouse.
        circle->bx = circle->ax - mouse.x;
        circle->by = circle->ay - mouse.y;
    } else if (IsLabel()) {
        drawing.dragX = static_cast<std::int16_t>(mouse.x);
        drawing.dragY = static_cast<std::int16_t>(mouse.y);
        if (auto* label = dynamic_cast<TNameLabel*>(object)) {
            label->StartDrag();
        }
    }
    return true;
}

void TDragObject::Follow(TDrawing& drawing, TPoint mouse) const {
    if (number_ == 0) {
        return;
    }
    drawing.dragX = static_cast<std::int16_t>(mouse.x);
    drawing.dragY = static_cast<std::int16_t>(mouse.y);
    // An angle has its arc dragged by itself; the early return keeps it out of DragUpdate.
    if (kind_ == kAngle) {
        if (auto* angle = dynamic_cast<TAngle*>(drawing.ObjectByNumber(number_))) {
            const TDrawingObjectScope scope(drawing.Context().output, number_);
            angle->DragArc();
        }
        return;
    }
    drawing.DragUpdate(number_);
}

void TDragObject::Drop(TDrawing& drawing) {
    if (number_ == 0) {
        return;
    }
    if (auto* label = dynamic_cast<TNameLabel*>(drawing.ObjectByNumber(number_))) {
        label->EndDrag();
    }
    Clear();
}

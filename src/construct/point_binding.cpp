/*
 * Decides whether a base point may hang on another object and carries the binding out through
 * parent links. Dependence questions go through a marking pass over the drawing, which sets
 * OF_MARK on dependants and clears it again. Binding runs its refusals first, then swaps the
 * parent and lets the drawing recompute the point as if it had been dragged. Fixing and unfixing
 * are left to the drawing's conversions, which the grid move uses before it snaps.
 */
#include "construct/point_binding.h"

#include <cmath>

#include "model/coord_point.h"
#include "model/drawing.h"
#include "model/kinds.h"
#include "platform/messagebox.h"
#include "platform/strings.h"

namespace {

constexpr int kCaptionAttention = 528;
constexpr int kTextBindingReleased = 531;
constexpr int kTextTooCloselyRelated = 536;
constexpr int kTextHangsOnFixedSegment = 571;

// True when q is among the dependants of p. An unknown number on either side counts as no
// dependence.
bool DependsOn(TDrawing& drawing, std::int16_t q, std::int16_t p) {
    TGeoObject* from = drawing.ObjectByNumber(p);
    const TGeoObject* to = drawing.ObjectByNumber(q);
    if (from == nullptr || to == nullptr) {
        return false;
    }
    from->MarkDependants(true);
    // The flag has to be read between marking and unmarking, since the marks live on the objects
    // themselves and must not outlast the question.
    const bool marked = (to->flags & OF_MARK) != 0;
    from->UnmarkDependants();
    return marked;
}

// Parent 1 of a bound point is a line, a circle or a point.
bool IsBound(const TGeoObject& object) {
    return object.parents[0] > 0 && object.Parent(0) != nullptr && object.Parent(0)->kind < 70;
}

}  // namespace

bool MayDependOn(TDrawing& drawing, TMessageBox& messages, std::int16_t q, std::int16_t p) {
    if (!DependsOn(drawing, q, p)) {
        return true;
    }
    TGeoObject* point = drawing.ObjectByNumber(q);
    if (!IsBound(*point)) {
        return false;
    }
    // The number is kept so that the binding can be put back if releasing it does not help.
    const std::int16_t binding = point->parents[0];
    point->RemoveParent(binding);
    // Asked again with the binding off: if q no longer depends on p, the release stays and is
    // reported, otherwise the binding is restored.
    if (!DependsOn(drawing, q, p)) {
        MessageByNumber(messages, kTextBindingReleased, kCaptionAttention, MB_ICONINFORMATION);
        return true;
    }
    point->AddParent(binding);
    return false;
}

bool BindPoint(TDrawing& drawing, TMessageBox& messages, std::int16_t point, std::int16_t line) {
    auto* p = dynamic_cast<TBasePoint*>(drawing.ObjectByNumber(point));
    if (p == nullptr || drawing.ObjectByNumber(line) == nullptr) {
        return false;
    }
    // A line built on the point cannot also carry it, as each would then depend on the other.
    if (DependsOn(drawing, line, point)) {
        MessageByNumber(messages, kTextTooCloselyRelated, kCaptionAttention, MB_ICONSTOP);
        return false;
    }
    const TGeoObject* carrier = p->Parent(0);
    if (carrier != nullptr && IsPointKind(carrier->kind)) {
        MessageByNumber(messages, kTextHangsOnFixedSegment, kCaptionAttention, MB_ICONSTOP);
        return false;
    }
    // The old binding goes only after both refusals, so a refused call changes nothing.
    ReleasePoint(drawing, point);
    p->AddParent(line);
    // The point's own place, rounded to whole numbers, serves as the drag target: x = 103.6 gives
    // 104.
    drawing.dragX = static_cast<std::int16_t>(std::lround(p->x));
    drawing.dragY = static_cast<std::int16_t>(std::lround(p->y));
    drawing.DragUpdate(point);
    return true;
}

void ReleasePoint(TDrawing& drawing, std::int16_t point) {
    TGeoObject* p = drawing.ObjectByNumber(point);
    if (p != nullptr && p->kind == kBasePoint && p->parents[0] != 0) {
        p->RemoveParent(p->parents[0]);
    }
}

void FixPoint(TDrawing& drawing, std::int16_t point) {
    drawing.ConvertToCoordPoint(point);
}

void UnfixPoint(TDrawing& drawing, std::int16_t point) {
    drawing.ConvertToBasePoint(point);
}

void MoveToGridPoint(TDrawing& drawing, std::int16_t point) {
    const TGeoObject* p = drawing.ObjectByNumber(point);
    if (p != nullptr && p->kind == kBasePoint) {
        FixPoint(drawing, point);
    }
    // Looked up again because the conversion may have changed which object the number names.
    auto* fixed = dynamic_cast<TCoordPoint*>(drawing.ObjectByNumber(point));
    if (fixed == nullptr) {
        return;
    }
    fixed->SnapToGrid();
    drawing.DragUpdate(point);
}

/*
 * Ties a draggable point to the tip of one of the origin's two unit vectors. Data runs both ways:
 * normally Recompute places the point from the origin, but while this very point is dragged it
 * writes the new vector back into the origin. The origin is reached through the axis, whose first
 * parent it is. Update therefore also redraws the origin when a grid is on.
 */
#include "model/unit_point.h"

#include <cmath>

#include "model/drawing.h"
#include "model/kinds.h"
#include "model/model_context.h"
#include "model/origin.h"

namespace {

TRealPoint UnitPosition(const TOrigin& o, int axisIndex) {
    return axisIndex == 1 ? TRealPoint{o.x + o.e1x, o.y + o.e1y}
                          : TRealPoint{o.x + o.e2x, o.y + o.e2y};
}

}  // namespace

TUnitPoint::TUnitPoint(TDrawing& drawing, std::int16_t origin, std::int16_t axis, bool visible)
    : TBasePoint(drawing, 0, 0, false) {
    // The object at index 1 of the drawing is taken as the x axis; a different axis number selects
    // the second unit vector.
    const bool xAxis = drawing.Count() > 1 && drawing.At(1)->Number() == axis;
    axisIndex = xAxis ? 1 : 2;
    if (const auto* o = dynamic_cast<const TOrigin*>(drawing.ObjectByNumber(origin))) {
        const TRealPoint p = UnitPosition(*o, axisIndex);
        x = p.x;
        y = p.y;
    }
    kind = kOrigin;
    colour = 1;
    pen = Context().PenFor(colour, lineStyle, penWidth);
    brush = Context().BrushFor(colour);
    style = 1;
    AddParent(axis);
    if (visible) {
        flags |= OF_VISIBLE;
    }
    Draw();
}

TUnitPoint::TUnitPoint(TStream& s) : TBasePoint(s) {
    // The index follows the base record, just as Store writes it.
    axisIndex = s.ReadInt16();
}

void TUnitPoint::Store(TStream& s) const {
    TBasePoint::Store(s);
    s.WriteInt16(axisIndex);
}

std::string TUnitPoint::Describe() const {
    return FormatText(axisIndex == 1 ? 1514 : 1515, {NameText()});
}

TOrigin* TUnitPoint::Origin() const {
    const TGeoObject* axis = Parent(0);
    return axis ? dynamic_cast<TOrigin*>(axis->Parent(0)) : nullptr;
}

void TUnitPoint::Recompute() {
    TOrigin* o = Origin();
    if (!o) {
        flags &= ~OF_DEFINED;
        return;
    }
    // Unless this point is being dragged, it follows the origin: an origin at (100, 100) with e1 =
    // (40, 0) puts it at (140, 100).
    if (Drawing().dragNumber != Number()) {
        const TRealPoint p = UnitPosition(*o, axisIndex);
        x = p.x;
        y = p.y;
        return;
    }
    TBasePoint::Recompute();
    if (axisIndex == 1) {
        o->e1x = x - o->x;
        o->e1y = y - o->y;
        // The second vector takes the length of the first and keeps its direction: with e1 of
        // length 50, e2 = (0, -40) becomes (0, -50). A zero vector has no direction and stays as
        // it is.
        const double l1 = std::hypot(o->e1x, o->e1y);
        const double l2 = std::hypot(o->e2x, o->e2y);
        if (l2 > 0) {
            o->e2x *= l1 / l2;
            o->e2y *= l1 / l2;
        }
    } else {
        // Dragging the second unit leaves e1 alone, so the two axes can have different units.
        o->e2x = x - o->x;
        o->e2y = y - o->y;
    }
}

// Never displayable: the ticks of the origin show the unit.
void TUnitPoint::Draw() {
    flags &= ~OF_DEFINED;
}

void TUnitPoint::Erase() {
    flags &= ~OF_DEFINED;
}

void TUnitPoint::Update() {
    if (!IsDisplayable()) {
        Recompute();
        return;
    }
    TOrigin* o = Origin();
    if (o && o->grid > 0 && Drawing().dragNumber == Number()) {
        // The grid draws as the origin's, for outputs that track each picture.
        {
            // The origin is erased before Recompute changes its vectors, and drawn with the new
            // ones afterwards. The scope ends with the block, so the point's own drawing is not
            // counted as the origin's.
            const TDrawingObjectScope scope(Context().output, o->Number());
            o->Erase();
        }
        Erase();
        Recompute();
        Draw();
        const TDrawingObjectScope scope(Context().output, o->Number());
        o->Draw();
    } else {
        Erase();
        Recompute();
        Draw();
    }
}

void TUnitPoint::Highlight(bool withDependants) {
    // A point already highlighted is skipped together with its dependants, so a second call does
    // no work.
    if (flags & OF_HIGHLIGHT) {
        return;
    }
    if (withDependants) {
        for (std::size_t i = 0; i < children.Size(); ++i) {
            TGeoObject* child = ChildAt(i);
            // Coordinate points are passed over, and their own dependants are not reached through
            // them.
            if (child && child->kind != kCoordPoint) {
                child->Highlight(true);
            }
        }
    }
    if (flags > 0x3100) {
        Erase();
        flags |= OF_HIGHLIGHT;
        Draw();
    } else {
        flags |= OF_HIGHLIGHT;
    }
}

/*
 * Makes the second meeting point kept by a TCircleIntersection an object of its own. That
 * intersection is its parent and has already worked out x2, y2 and flags2, so Recompute copies
 * them and must run after the parent's.
 */
#include "model/second_intersection.h"

#include "model/circle_intersection.h"
#include "model/kinds.h"

namespace {

const TCircleIntersection* AsFirst(const TGeoObject* o) {
    return o && o->kind == kCircleIntersection ? dynamic_cast<const TCircleIntersection*>(o)
                                               : nullptr;
}

}  // namespace

TSecondIntersection::TSecondIntersection(TDrawing& drawing, std::int16_t first, bool visible)
    : TBasePoint(drawing, visible) {
    kind = kSecondIntersection;
    AutoName('P');
    AddParent(first);
    style = 0;
    Recompute();
    Draw();
}

std::string TSecondIntersection::Describe() const {
    const TGeoObject* first = Parent(0);
    // The text names the two objects that meet, which are the parents of the first intersection; a
    // missing one gives an empty name.
    const TGeoObject* carrier = first ? first->Parent(0) : nullptr;
    const TGeoObject* circle = first ? first->Parent(1) : nullptr;
    const bool circles = carrier && KindInCategory(49, carrier->kind);
    return FormatText(circles ? 1524 : 1525,
                      {NameText(), carrier ? carrier->NameText() : std::string(),
                       circle ? circle->NameText() : std::string()});
}

void TSecondIntersection::Recompute() {
    const TCircleIntersection* first = AsFirst(Parent(0));
    constexpr std::uint16_t computed = OF_DEFINED | OF_IN_RANGE;
    if (!first) {
        flags &= ~OF_DEFINED;
        return;
    }
    // Only the two computed bits are taken from the parent's flags2; the other flags stay this
    // object's own.
    flags = static_cast<std::uint16_t>((flags & ~computed) | (first->flags2 & computed));
    // An undefined result leaves the last x and y in place.
    if (IsDefined()) {
        x = first->x2;
        y = first->y2;
    }
}

void TSecondIntersection::ScaleAbout(double, double, double) {
    Recompute();
}

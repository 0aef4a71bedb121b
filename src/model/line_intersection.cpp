/*
 * Keeps a point at the cut of two straight parents: Recompute cuts them as full lines, then
 * refuses a cut outside the ends of a segment parent, leaving the point undefined.
 */
#include "model/line_intersection.h"

#include "model/geometry.h"
#include "model/kinds.h"
#include "model/object_cast.h"

TLineIntersection::TLineIntersection(TDrawing& drawing, std::int16_t l1, std::int16_t l2,
                                     bool visible)
    : TBasePoint(drawing, visible) {
    kind = kLineIntersection;
    AutoName('P');
    AddParent(l2);
    AddParent(l1);
    style = 0;
    Recompute();
    Draw();
}

std::string TLineIntersection::Describe() const {
    return FormatText(1526, {NameText(), ParentName(0), ParentName(1)});
}

void TLineIntersection::Recompute() {
    const TSegment* l1 = AsStraight(Parent(0));
    const TSegment* l2 = AsStraight(Parent(1));
    TRealPoint cut;
    // Passes only if both parents share a flag bit at 0x2000 or above; the null tests come first
    // because the loop below dereferences both lines once counts is true.
    bool counts = l1 && l2 && (l1->flags & l2->flags) > 0x1FFF &&
                  LineLine(l1->A(), l1->B(), l2->A(), l2->B(), cut);
    for (const TSegment* l : {l1, l2}) {
        if (counts && IsSegmentKind(l->kind) && !WithinSegment(cut, l->A(), l->B())) {
            counts = false;
        }
    }
    if (!counts) {
        flags &= ~OF_DEFINED;
        return;
    }
    x = cut.x;
    y = cut.y;
    flags |= OF_DEFINED;
    SetRangeFlag();
}

/*
 * Turns drawing objects into macro steps and moves steps to and from a stream. FromObject fills a
 * step in one of two ways, depending on whether its role is a start role or a building role. Store
 * and Load run through the fields in the same order; ObjType comes before the optional parts
 * because it decides whether a parameter or a term follows.
 */
#include "macros/macro_step.h"

#include "model/drawing.h"
#include "model/fixed_angle_line.h"
#include "model/fixed_circle.h"
#include "model/fixed_segment.h"
#include "model/kinds.h"
#include "model/term_angle_line.h"
#include "model/term_circle.h"

namespace {

// Kind and dynamic type must agree; if they do not, or the kind has no parameter, the result is 0.
double StoredParameter(const TGeoObject& o) {
    switch (o.kind) {
        case kFixedSegment:
            if (const auto* segment = dynamic_cast<const TFixedSegment*>(&o)) {
                return segment->length;
            }
            break;
        case kFixedAngleLine:
            if (const auto* line = dynamic_cast<const TFixedAngleLine*>(&o)) {
                return line->angle;
            }
            break;
        case kFixedCircle:
            if (const auto* circle = dynamic_cast<const TFixedCircle*>(&o)) {
                return circle->radius;
            }
            break;
        default:
            break;
    }
    return 0;
}

const TTerm* TermOf(const TGeoObject& o) {
    if (o.kind == kTermCircle) {
        if (const auto* circle = dynamic_cast<const TTermCircle*>(&o)) {
            return circle->Term();
        }
    } else if (o.kind == kTermAngleLine) {
        if (const auto* line = dynamic_cast<const TTermAngleLine*>(&o)) {
            return line->Term();
        }
    }
    return nullptr;
}

}  // namespace

// A later match overwrites an earlier one, so the list runs from lowest to highest priority: a
// kind in both 39 and 37 yields 37.
std::int16_t StartCategory(int kind) {
    std::int16_t category = 0;
    for (std::int16_t c : {39, 37, 29, 49}) {
        if (KindInCategory(c, kind)) {
            category = c;
        }
    }
    return category;
}

std::unique_ptr<TMacroStep> TMacroStep::FromObject(const TDrawing& drawing, std::int16_t number,
                                                   std::int16_t role, std::int16_t sortKey) {
    const TGeoObject* o = drawing.ObjectByNumber(number);
    if (!o) {
        return nullptr;
    }
    auto step = std::make_unique<TMacroStep>();
    step->OldNum = number;
    step->CmdType = role;
    if (role <= kStartStep) {
        step->ObjType = StartCategory(o->kind);
        if (IsSegmentKind(o->kind)) {
            step->Parents[0] = o->parents[0];
            step->Parents[1] = o->parents[1];
        }
        // Key() reads the sort key back from this slot, so it is no object number in a start step.
        step->Parents[2] = sortKey;
        return step;
    }
    // Here ObjType is an object kind, while in a start step it is a pick category; CmdType tells
    // which.
    step->ObjType = o->kind;
    for (int i = 0; i < 3; ++i) {
        step->Parents[i] = o->parents[i];
    }
    if (StepKindHasData(o->kind)) {
        step->Data = StoredParameter(*o);
    }
    if (StepKindHasTerm(o->kind)) {
        const TTerm* term = TermOf(*o);
        // The step owns its own copy, and an object without a term gets an empty one instead of
        // null.
        step->Term = term ? term->Copy() : std::make_unique<TTerm>();
    }
    return step;
}

void TMacroStep::Store(TStream& s) const {
    s.WriteInt16(OldNum);
    s.WriteInt16(NewNum);
    s.WriteInt16(CmdType);
    s.WriteInt16(ObjType);
    for (std::int16_t p : Parents) {
        s.WriteInt16(p);
    }
    // Only ObjType is tested, not CmdType, so a start step of category 37 also writes Data, left
    // at 0 by FromObject. Load makes the same test; changing one side alone would shift the reads
    // that follow.
    if (StepKindHasData(ObjType)) {
        s.WriteReal(Data);
    }
    if (StepKindHasTerm(ObjType)) {
        // The layout has no room for an absent term.
        if (Term) {
            Term->Store(s);
        } else {
            TTerm().Store(s);
        }
    }
}

std::unique_ptr<TMacroStep> TMacroStep::Load(TStream& s) {
    auto step = std::make_unique<TMacroStep>();
    step->OldNum = s.ReadInt16();
    step->NewNum = s.ReadInt16();
    step->CmdType = s.ReadInt16();
    step->ObjType = s.ReadInt16();
    for (std::int16_t& p : step->Parents) {
        p = s.ReadInt16();
    }
    if (StepKindHasData(step->ObjType)) {
        step->Data = s.ReadReal();
    }
    if (StepKindHasTerm(step->ObjType)) {
        step->Term = TTerm::Load(s);
    }
    // Checked once at the end: values read after a failure are dropped with the step.
    if (!s.Good()) {
        return nullptr;
    }
    return step;
}

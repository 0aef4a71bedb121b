/*
 * Works back from a drawing object through its parents to the start objects and adds a step for
 * each object on the way. The start steps and lowestStart must be set before Derive is called.
 * Failure is reported only through macro.error, which also stops the walk over further parents.
 */
#include "macros/macro_derive.h"

#include "macros/macro.h"
#include "model/drawing.h"
#include "model/kinds.h"

namespace {

// Start steps are found by OldNum because their keys follow the order of picking, not the object
// numbers.
bool IsStartObject(const TMacro& macro, std::int16_t x) {
    for (int i = 0; i < macro.StepCount(); ++i) {
        if (macro.Step(i)->IsStart() && macro.Step(i)->OldNum == x) {
            return true;
        }
    }
    return false;
}

TMacroStep* ConstructionStep(const TMacro& macro, std::int16_t x) {
    TMacroStep* step = macro.StepByKey(x);
    return step && !step->IsStart() ? step : nullptr;
}

// The second intersection that the drawing made for the first intersection x.
const TGeoObject* SecondIntersectionOf(const TDrawing& drawing, std::int16_t x) {
    for (int i = 0; i < drawing.Count(); ++i) {
        const TGeoObject* o = drawing.At(i);
        if (o->kind == kSecondIntersection && o->parents[0] == x) {
            return o;
        }
    }
    return nullptr;
}

}  // namespace

void Derive(TMacro& macro, const TDrawing& drawing, std::int16_t x, std::int16_t role) {
    // An object reached by two paths is derived once. If it is then named as a target, its step
    // only changes its type.
    if (TMacroStep* held = ConstructionStep(macro, x)) {
        if (role == kTargetStep) {
            held->CmdType = kTargetStep;
        }
        return;
    }
    if (IsStartObject(macro, x)) {
        if (role == kTargetStep) {
            macro.error = kMacroStartAndTarget;
        }
        return;
    }
    const TGeoObject* o = drawing.ObjectByNumber(x);
    // A base object, or one older than every start object, cannot depend on them.
    if (!o || o->kind % 10 == 0 || x < macro.lowestStart) {
        macro.error = kMacroNotDerivable;
        return;
    }
    // InsertStep sorts by key, so x may go in before its parents.
    macro.InsertStep(TMacroStep::FromObject(drawing, x, role, 0));
    if (o->kind == kCircleIntersection && o->parents[2] == 0) {
        // A run must rebuild the pair, or it could not tell the two points apart.
        if (const TGeoObject* partner = SecondIntersectionOf(drawing, x)) {
            // When the partner was derived first and x is reached as its parent, InsertStep
            // refuses this second copy and the held step keeps its type.
            macro.InsertStep(
                TMacroStep::FromObject(drawing, partner->Number(), kConstructionStep, 0));
        } else {
            macro.error = kMacroNotDerivable;
        }
    }
    for (int i = 0; i < 3 && macro.error == kMacroOk; ++i) {
        if (o->parents[i] > 0) {
            Derive(macro, drawing, o->parents[i], kConstructionStep);
        }
    }
    // Looked up again because the step was handed over to the macro. The check must follow the
    // parents, whose steps it searches for.
    if (TMacroStep* step = ConstructionStep(macro, x); step && !TermCheck(macro, *step)) {
        macro.error = kMacroNotDerivable;
    }
}

// Passes a step without a term. Otherwise each non-zero number in the packed lists must be the
// OldNum of a step in the macro, or a run could not supply the object.
bool TermCheck(const TMacro& macro, TMacroStep& step) {
    if (!step.Term) {
        return true;
    }
    if (step.Term->Status() != tsValid) {
        return false;
    }
    bool named = true;
    ForEachMeasureNode(step.Term->Root(), [&](TTermNode& call) {
        TTermNode* argument = call.right.get();
        if (!argument || !argument->right) {
            named = false;
            return;
        }
        // The value is cleared even when the check then fails, so the step is changed either way.
        argument->value = 0;
        for (std::int16_t n : UnpackParentList(argument->right->value)) {
            if (n != 0 && !macro.StepByOldNum(n)) {
                named = false;
            }
        }
    });
    return named;
}

/*
 * Replays the steps of a macro in list order. Execute first lets Buildable check that order, then
 * takes each step that is not a start step, translates its parents, carries its term over with
 * TransferTerm, asks the drawing for an equivalent object and otherwise constructs one through
 * kBuilders. NewNum is the state that links the steps: the start steps must have theirs before the
 * call, and each handled step fills in its own for the steps that follow.
 */
#include "macros/macro_execute.h"

#include <memory>

#include "macros/macro.h"
#include "model/angle.h"
#include "model/angle_bisector.h"
#include "model/circle.h"
#include "model/circle_intersection.h"
#include "model/drawing.h"
#include "model/drawing_terms.h"
#include "model/fixed_angle_line.h"
#include "model/fixed_circle.h"
#include "model/fixed_segment.h"
#include "model/kinds.h"
#include "model/line.h"
#include "model/line_intersection.h"
#include "model/midpoint.h"
#include "model/parallel.h"
#include "model/perp_bisector.h"
#include "model/perpendicular.h"
#include "model/reflected_point.h"
#include "model/second_intersection.h"
#include "model/segment.h"
#include "model/term_angle_line.h"
#include "model/term_circle.h"

namespace {

// Gives all builders one signature, so that constructors with different parameters fit into one
// table. The pointer p and the text belong to the current pass of Execute's loop and must not be
// kept by a builder.
struct TBuildArgs {
    TDrawing& drawing;
    const std::int16_t* p;  // the translated parents
    double data;
    const std::string& text;
    bool visible;
};

using TBuild = std::unique_ptr<TGeoObject> (*)(const TBuildArgs& a);

template <class T>
std::unique_ptr<TGeoObject> One(const TBuildArgs& a) {
    return std::make_unique<T>(a.drawing, a.p[0], a.visible);
}
template <class T>
std::unique_ptr<TGeoObject> Two(const TBuildArgs& a) {
    return std::make_unique<T>(a.drawing, a.p[0], a.p[1], a.visible);
}
template <class T>
std::unique_ptr<TGeoObject> Three(const TBuildArgs& a) {
    return std::make_unique<T>(a.drawing, a.p[0], a.p[1], a.p[2], a.visible);
}
template <class T>
std::unique_ptr<TGeoObject> TwoWithData(const TBuildArgs& a) {
    return std::make_unique<T>(a.drawing, a.p[0], a.p[1], a.data, a.visible);
}

// The classes a macro can build, with the parents and parameters their constructors take.
const struct {
    std::int16_t kind;
    TBuild build;
} kBuilders[] = {
    {11, Two<TLineIntersection>},
    {12, Two<TCircleIntersection>},
    {13, One<TSecondIntersection>},
    {14, Two<TMidpoint>},
    {15, Two<TReflectedPoint>},
    {31, Two<TSegment>},
    {32, Two<TLine>},
    {33, Two<TPerpBisector>},
    {34, Two<TPerpendicular>},
    {35, Two<TParallel>},
    {36, Three<TAngleBisector>},
    {37, TwoWithData<TFixedSegment>},
    {38, TwoWithData<TFixedAngleLine>},
    {41, Two<TCircle>},
    {42,
     [](const TBuildArgs& a) -> std::unique_ptr<TGeoObject> {
         return std::make_unique<TFixedCircle>(a.drawing, a.p[0], a.data, a.visible);
     }},
    {43,
     [](const TBuildArgs& a) -> std::unique_ptr<TGeoObject> {
         return std::make_unique<TTermCircle>(a.drawing, a.p[0], a.text, a.visible);
     }},
    {48,
     [](const TBuildArgs& a) -> std::unique_ptr<TGeoObject> {
         return std::make_unique<TTermAngleLine>(a.drawing, a.p[0], a.p[1], a.text, a.visible);
     }},
    {52, Three<TAngle>},
};

// Whether step comes before index i in the macro's list.
bool Before(const TMacro& macro, const TMacroStep& step, int i) {
    // Compares addresses and stops at i − 1, so a step does not count as coming before itself.
    for (int k = 0; k < i; ++k) {
        if (macro.Step(k) == &step) {
            return true;
        }
    }
    return false;
}

TBuild BuilderFor(std::int16_t kind) {
    // A kind without an entry gives null, which Execute turns into kMacroExecutionFailed before
    // anything is built for that step.
    for (const auto& b : kBuilders) {
        if (b.kind == kind) {
            return b.build;
        }
    }
    return nullptr;
}

std::int16_t NewNumOf(const TMacro& macro, std::int16_t oldNum) {
    // Zero or less means that there is no parent and stays 0: parents 7, 9, 0 become the new
    // numbers of 7 and 9, then 0.
    if (oldNum <= 0) {
        return 0;
    }
    const TMacroStep* step = macro.StepByOldNum(oldNum);
    return step ? step->NewNum : 0;
}

// A withdrawn object that a run uses comes back hidden, as any intermediate object.
void BringBackHidden(TDrawing& drawing, TGeoObject& o) {
    // Has to run before Assign: a withdrawn object is hidden here, and Assign shows it again if
    // the step is a target. An object that is still active keeps its visibility.
    if (drawing.IndexOfNumber(o.Number()) > drawing.activeEnd) {
        drawing.Reactivate(o.Number());
        o.SetVisible(false);
    }
}

// A target step shows what it found.
void Assign(TMacroStep& step, TGeoObject& o) {
    step.NewNum = o.Number();
    // An intermediate step leaves the flag alone, so a reused object that the user already sees
    // stays visible.
    if (step.CmdType == kTargetStep && !(o.flags & OF_VISIBLE)) {
        o.flags |= OF_VISIBLE;
        o.Draw();
    }
}

// The other point of a pair of circle intersections.
TGeoObject& PartnerOf(TDrawing& drawing, TGeoObject& f) {
    // Takes the partner's number from parents[2] if it leads to an object, then looks for a second
    // intersection among the children, and only then inserts a new one. That one starts hidden,
    // and Assign shows it if its step is a target.
    if (f.parents[2] != 0) {
        if (TGeoObject* known = drawing.ObjectByNumber(f.parents[2])) {
            return *known;
        }
    }
    for (std::size_t i = 0; i < f.children.Size(); ++i) {
        TGeoObject* child = drawing.ObjectByNumber(f.children[i]);
        if (child && child->kind == kSecondIntersection) {
            return *child;
        }
    }
    return *drawing.Insert(std::make_unique<TSecondIntersection>(drawing, f.Number(), false));
}

// Every step names as parents only steps before it: otherwise it would build an object with
// a parent missing, which nothing completes.
bool Buildable(const TMacro& macro) {
    for (int i = 0; i < macro.StepCount(); ++i) {
        const TMacroStep& step = *macro.Step(i);
        if (step.IsStart()) {
            continue;
        }
        for (std::int16_t parent : step.Parents) {
            const TMacroStep* named = parent > 0 ? macro.StepByOldNum(parent) : nullptr;
            // A parent that has no step fails, and so does one that comes too late: for the step
            // at index 2, Before looks only at indexes 0 and 1, so a parent at index 4 is refused.
            if (parent > 0 && (!named || !Before(macro, *named, i))) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool TransferTerm(const TMacro& macro, const TMacroStep& step, TDrawing& drawing,
                  std::string& text) {
    // Cleared first, so the returns below that print nothing leave an empty text and not one from
    // an earlier call.
    text.clear();
    if (!step.Term) {
        return true;
    }
    // The numbers are replaced in a copy, because the step must keep those of the recording
    // drawing for the next run.
    std::unique_ptr<TTerm> copy = step.Term->Copy();
    bool complete = true;
    ForEachMeasureNode(copy->Root(), [&](TTermNode& call) {
        TTermNode* argument = call.right.get();
        // The packed parent list is the right child of the call's argument. The return leaves only
        // this call of the lambda, so the flag carries the failure out of the walk.
        if (!argument || !argument->right) {
            complete = false;
            return;
        }
        // No object has the number 0, so the call prints from the names of its objects.
        argument->value = 0;
        TParentList numbers = UnpackParentList(argument->right->value);
        // The node holds the four numbers packed into its one value, so they are unpacked,
        // replaced and packed again. If 5 now stands for 21 and 6 for 22, then 5, 6, 0, 0 becomes
        // 21, 22, 0, 0.
        for (std::int16_t& n : numbers) {
            if (n != 0) {
                if (const TMacroStep* named = macro.StepByOldNum(n)) {
                    n = named->NewNum;
                }
            }
        }
        argument->right->value = PackParentList(numbers);
    });
    if (!complete) {
        return false;
    }
    // Comes after the walk, since the text is to be printed with the new numbers.
    copy->Regenerate(TDrawingTerms(drawing));
    if (copy->Status() == tsValid) {
        text = copy->Text();
    }
    return true;
}

int NumbersNeeded(const TMacro& macro) {
    int needed = 0;
    for (int i = 0; i < macro.StepCount(); ++i) {
        const TMacroStep& step = *macro.Step(i);
        if (step.IsStart()) {
            continue;
        }
        // Counted even if the run will find an equivalent object, so the sum is an upper limit. A
        // step whose term has two measure calls adds 1 + 2 · 2 = 5.
        ++needed;
        // A measure call of the step's term may make an angle and its measure.
        if (step.Term) {
            ForEachMeasureNode(step.Term->Root(), [&](const TTermNode&) { needed += 2; });
        }
    }
    return needed;
}

std::int16_t Execute(TMacro& macro, TDrawing& drawing) {
    // Checked before the loop, so a macro with a wrong step order leaves the drawing untouched.
    // The assignment also removes the error of an earlier run.
    macro.error = Buildable(macro) ? kMacroOk : kMacroExecutionFailed;
    for (int i = 0; i < macro.StepCount() && macro.error == kMacroOk; ++i) {
        TMacroStep& step = *macro.Step(i);
        if (step.IsStart()) {
            continue;
        }
        std::int16_t p[3];
        for (int k = 0; k < 3; ++k) {
            p[k] = NewNumOf(macro, step.Parents[k]);
        }
        std::string text;
        // For kinds without a term the text stays empty and is passed on that way to the search
        // and the builder.
        if (StepKindHasTerm(step.ObjType) && !TransferTerm(macro, step, drawing, text)) {
            macro.error = kMacroTermFailed;
            break;
        }
        std::int16_t found = 0;
        if (drawing.FindEquivalent(step.ObjType, p[0], p[1], p[2], step.Data, text, found)) {
            TGeoObject* f = drawing.ObjectByNumber(found);
            BringBackHidden(drawing, *f);
            TMacroStep* next = i + 1 < macro.StepCount() ? macro.Step(i + 1) : nullptr;
            // Both points of the pair are settled together, because the second step's point
            // depends on which one the first step receives.
            if (step.ObjType == kCircleIntersection && f->kind == kCircleIntersection && next &&
                next->ObjType == kSecondIntersection) {
                // Circles picked in the other order swap the two intersection points.
                TGeoObject& g = PartnerOf(drawing, *f);
                BringBackHidden(drawing, g);
                // If the step asks for circles 4, 3 and f was made from 3, 4, then parents[0] is 3
                // and p[0] is 4: this step gets the partner g and the next step gets f.
                const bool sameOrder = f->parents[0] == p[0];
                Assign(step, sameOrder ? *f : g);
                Assign(*next, sameOrder ? g : *f);
                // The next step already has its object; handling it again would undo the choice
                // made above.
                ++i;
            } else {
                Assign(step, *f);
            }
            continue;
        }
        const TBuild build = BuilderFor(step.ObjType);
        if (!build) {
            macro.error = kMacroExecutionFailed;
            break;
        }
        TGeoObject* built =
            drawing.Insert(build({drawing, p, step.Data, text, step.CmdType == kTargetStep}));
        // Must be set before the next pass, where later steps translate their parents through it.
        step.NewNum = built->Number();
        if (step.ObjType == kFixedSegment) {
            static_cast<TFixedSegment*>(built)->Bind();
        }
    }
    if (macro.error == kMacroOk && macro.StepCount() > 0) {
        // The object of the last step decides the outcome: a run that got through all steps still
        // fails if that object is undefined.
        const TGeoObject* last = drawing.ObjectByNumber(macro.Step(macro.StepCount() - 1)->NewNum);
        if (!last || !last->IsDefined()) {
            macro.error = kMacroExecutionFailed;
        }
    }
    return macro.error;
}

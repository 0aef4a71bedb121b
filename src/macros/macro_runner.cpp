/*
 * Drives a macro run: Start selects the macro and resets stepIndex_, PickStartObject writes a
 * picked number into the current step and moves on, and Run builds the rest once no further start
 * step follows. The macro is looked up through the list's currentIndex on each call, so that index
 * must stay put while picking goes on. The picks are kept in NewNum of the macro's own steps, and
 * that macro is what Execute receives.
 */
#include "macros/macro_runner.h"

#include "macros/macro_execute.h"
#include "macros/macro_host.h"
#include "macros/macro_list.h"
#include "macros/start_object_prompt.h"
#include "model/drawing.h"
#include "model/kinds.h"
#include "model/number_room.h"
#include "platform/messagebox.h"
#include "platform/strings.h"

TMacro* TMacroRunner::Running() const {
    const int index = list_.currentIndex;
    return index >= 0 && index < list_.Count() ? list_.At(index) : nullptr;
}

bool TMacroRunner::Start(int index) {
    list_.currentIndex = index;
    stepIndex_ = 0;
    phase_ = 1;
    // Refused before the user picks start objects in vain.
    if (!HasRoom()) {
        // With phase_ back at 0, PickStartObject refuses calls after this failed start.
        phase_ = 0;
        return false;
    }
    SkipAuxiliarySteps();
    const TMacro* macro = Running();
    if (macro && stepIndex_ < macro->StepCount() &&
        macro->Step(stepIndex_)->CmdType == kStartStep) {
        return true;
    }
    Run();
    return false;
}

void TMacroRunner::SkipAuxiliarySteps() {
    const TMacro* macro = Running();
    while (macro && stepIndex_ < macro->StepCount() &&
           macro->Step(stepIndex_)->CmdType == kAuxStartStep) {
        ++stepIndex_;
    }
}

bool TMacroRunner::HasRoom() {
    const TMacro* macro = Running();
    // No current macro counts as enough room; Run deals with the null itself.
    return macro == nullptr || RoomForObjects(drawing_, host_.Messages(), NumbersNeeded(*macro));
}

std::string TMacroRunner::PromptText() const {
    const TMacro* macro = Running();
    if (!macro || stepIndex_ >= macro->StepCount()) {
        return std::string();
    }
    // Auxiliary steps do not count for the user: with two of them before the start step at index
    // 2, the ordinal is 3 - 2 = 1.
    int ordinal = stepIndex_ + 1;
    for (int i = 0; i <= stepIndex_; ++i) {
        if (macro->Step(i)->CmdType == kAuxStartStep) {
            --ordinal;
        }
    }
    return StartObjectPrompt(ordinal, macro->Step(stepIndex_)->ObjType);
}

int TMacroRunner::PickCategory() const {
    const TMacro* macro = Running();
    return macro && stepIndex_ < macro->StepCount() ? macro->Step(stepIndex_)->ObjType : 0;
}

// Only numbers handed out in this run count; older ones are left over from earlier runs.
bool TMacroRunner::AssignedBefore(int index, std::int16_t number) const {
    // Running() must not be null here; PickStartObject has checked it before this is reached.
    const TMacro& macro = *Running();
    for (int i = 0; i < index; ++i) {
        if (macro.Step(i)->NewNum == number) {
            return true;
        }
    }
    return false;
}

void TMacroRunner::FillAuxiliarySteps(std::int16_t number) {
    TMacro& macro = *Running();
    int first = stepIndex_;
    // Goes back over at most two auxiliary steps directly before the current one. From step 4 with
    // auxiliary steps 2 and 3, first ends at 2 and the distance is 2.
    while (first > 0 && stepIndex_ - first < 2 && macro.Step(first - 1)->CmdType == kAuxStartStep) {
        --first;
    }
    const TGeoObject* picked = drawing_.ObjectByNumber(number);
    const std::int16_t p1 = picked ? picked->parents[0] : 0;
    const std::int16_t p2 = picked ? picked->parents[1] : 0;
    if (stepIndex_ - first == 2) {
        macro.Step(first)->NewNum = p1;
        macro.Step(first + 1)->NewNum = p2;
    } else if (stepIndex_ - first == 1) {
        // The point that the macro knows already is the other defining point.
        const bool known = AssignedBefore(first, p1);
        // With parents 5 and 8 and 5 already assigned to an earlier step, a segment gives 8 to the
        // auxiliary step. In category 49 this holds only for kind kCircle; other kinds take the
        // first parent.
        const bool useSecond = macro.Step(stepIndex_)->ObjType == 37
                                   ? known
                                   : known && picked && picked->kind == kCircle;
        macro.Step(first)->NewNum = useSecond ? p2 : p1;
    }
}

bool TMacroRunner::PickStartObject(std::int16_t number) {
    TMacro* macro = Running();
    if (phase_ != 1 || !macro || stepIndex_ >= macro->StepCount()) {
        return false;
    }
    TMacroStep& step = *macro->Step(stepIndex_);
    step.NewNum = number;
    if (step.ObjType == 37 || step.ObjType == 49) {
        FillAuxiliarySteps(number);
    }
    ++stepIndex_;
    SkipAuxiliarySteps();
    if (stepIndex_ < macro->StepCount() && macro->Step(stepIndex_)->CmdType == kStartStep) {
        return true;
    }
    Run();
    return false;
}

void TMacroRunner::Run() {
    // Cleared first, so that each way out of Run leaves the picking phase.
    phase_ = 0;
    TMacro* macro = Running();
    if (!macro) {
        return;
    }
    // Start tested this before the picks; it is tested again right before building, and a refusal
    // still ends the picking.
    if (!HasRoom()) {
        host_.EndPicking();
        return;
    }
    const std::int16_t error = Execute(*macro, drawing_);
    host_.EndPicking();
    if (error == kMacroTermFailed) {
        host_.Messages().Show("Ein Term in diesem Makro konnte nicht berechnet werden.",
                              "Makro-Fehler!", MB_OK | MB_ICONSTOP);
    } else if (error < 0) {
        host_.Messages().Show("Das Makro konnte nicht korrekt ausgeführt werden !", "Makro-Fehler!",
                              MB_OK | MB_ICONSTOP);
    }
}

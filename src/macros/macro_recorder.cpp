/*
 * Runs a recording as a state machine on phase_: Start sets 1, NextPhase leads to 2 and then
 * through 3 back to 0, and Cancel ends it from 1 or 2. The macro is not stored here but looked up
 * as the last of the list, so nothing else may append or remove macros meanwhile. Picks become
 * steps through AddStartStep or Derive.
 */
#include "macros/macro_recorder.h"

#include <algorithm>
#include <string>

#include "macros/macro_derive.h"
#include "macros/macro_host.h"
#include "macros/macro_list.h"
#include "model/drawing.h"
#include "model/kinds.h"
#include "platform/messagebox.h"

namespace {

const char errorCaption[] = "Makro-Fehler!";

const char* DeriveMessage(int error) {
    switch (error) {
        case kMacroNotDerivable:
            return "Dieses Zielobjekt läßt sich nicht aus den Anfangsobjekten ableiten !";
        case kMacroStartAndTarget:
            return "Ein Objekt kann nicht gleichzeitig Start- und Zielobjekt sein !";
        default:
            return "Es ist ein Makrofehler unbekannter Art aufgetreten.\nLöschen Sie das Makro "
                   "und erstellen Sie es neu !";
    }
}

void MarkPicked(TGeoObject& o, std::uint16_t marks) {
    // The old picture is erased before the flags change, and the object is drawn again with its
    // marks.
    o.Erase();
    o.flags |= marks;
    o.Draw();
}

}  // namespace

TMacro* TMacroRecorder::Recording() const {
    // Null outside a recording. The other members dereference the result unchecked, so they may
    // ask for it only while phase_ is not 0.
    return phase_ != 0 && list_.Count() > 0 ? list_.At(list_.Count() - 1) : nullptr;
}

void TMacroRecorder::Start() {
    // Counted before the new macro is added: with two macros in the list the name ends in 3.
    list_.Create("Makro Nr. " + std::to_string(list_.Count() + 1), "-- Keine Hilfe verfügbar! --");
    host_.ShowReady("Geben Sie die Startobjekte ein !");
    phase_ = 1;
}

void TMacroRecorder::AddStartStep(std::int16_t number, std::int16_t role) {
    TMacro& macro = *Recording();
    // The key and the lowest number move on only if the step was accepted, so a refused one uses
    // up no key.
    if (macro.InsertStep(TMacroStep::FromObject(drawing_, number, role, macro.nextStartKey))) {
        ++macro.nextStartKey;
        macro.lowestStart = std::min(macro.lowestStart, number);
    }
}

void TMacroRecorder::PickStart(std::int16_t number) {
    TGeoObject* o = drawing_.ObjectByNumber(number);
    if (phase_ != 1 || !o) {
        return;
    }
    MarkPicked(*o, OF_MACRO);
    TMacro& macro = *Recording();
    if (IsSegmentKind(o->kind) || IsCircleKind(o->kind)) {
        // Targets may use the defining points, so a run must know them too.
        for (int i = 0; i < 2; ++i) {
            const std::int16_t p = o->parents[i];
            // A point shared by two picked segments is entered once.
            if (p > 0 && !macro.StepByOldNum(p)) {
                AddStartStep(p, kAuxStartStep);
            }
        }
    }
    AddStartStep(number, kStartStep);
}

bool TMacroRecorder::PickTarget(std::int16_t number) {
    TGeoObject* o = drawing_.ObjectByNumber(number);
    if (phase_ != 2 || !o) {
        // In phase 2 an unknown number is ignored and picking goes on; in another phase the result
        // is false.
        return phase_ == 2;
    }
    MarkPicked(*o, OF_MACRO | OF_MARK);
    TMacro& macro = *Recording();
    Derive(macro, drawing_, number, kTargetStep);
    if (macro.error == kMacroOk) {
        return true;
    }
    // The error must be read before Cancel, which destroys the macro that this reference names.
    host_.Messages().Show(DeriveMessage(macro.error), errorCaption, MB_OK | MB_ICONSTOP);
    Cancel();
    return false;
}

bool TMacroRecorder::NextPhase() {
    if (phase_ == 1) {
        phase_ = 2;
        host_.ShowReady("Geben Sie die Zielobjekte ein !");
        return true;
    }
    if (phase_ != 2) {
        return false;
    }
    // From here on PickStart, PickTarget and Cancel do nothing, so they cannot disturb the macro
    // while its dialog is open.
    phase_ = 3;
    host_.HideReady();
    host_.EndPicking();
    TMacro& macro = *Recording();
    // A recording with fewer than two steps is dropped without a message.
    if (macro.StepCount() > 1) {
        if (host_.EditMacroTexts(macro)) {
            // Added only after the dialog, so the menu shows the name the user has chosen.
            list_.AddMenuEntry(macro);
            host_.Messages().Show("Das Makro wurde erfolgreich erstellt.", "Alles klar !",
                                  MB_OK | MB_ICONINFORMATION);
        } else {
            DropRecording();
            host_.Messages().Show("Das Makro konnte nicht erstellt werden !", errorCaption,
                                  MB_OK | MB_ICONINFORMATION);
        }
    } else {
        DropRecording();
    }
    End();
    return false;
}

void TMacroRecorder::Cancel() {
    if (phase_ != 1 && phase_ != 2) {
        return;
    }
    host_.HideReady();
    DropRecording();
    End();
}

void TMacroRecorder::DropRecording() {
    // References obtained from Recording() are invalid after this.
    list_.Remove(list_.Count() - 1);
}

void TMacroRecorder::End() {
    phase_ = 0;
    drawing_.ClearMarks();
}

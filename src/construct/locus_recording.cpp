/*
 * Leads the choice of tracked points through the context's locusState: 1 waits for the first pick,
 * 2 for further picks, and 3 leaves the points to the recording drag. Picked adds the locus line
 * at once, so Finish only has to change state and tidy up. A first pick without Shift finishes
 * directly; with Shift the choice stays open until Ready is called.
 */
#include "construct/locus_recording.h"

#include <memory>

#include "construct/construct_modes.h"
#include "construct/dialogs.h"
#include "construct/host.h"
#include "construct/interaction.h"
#include "files/geo_document.h"
#include "model/drawing.h"
#include "model/locus_line.h"
#include "model/model_context.h"
#include "platform/strings.h"

namespace {

constexpr int kCmdLocus = 158;
constexpr int kPromptRecord = 21;
constexpr int kTextAllPointsChosen = 530;

}  // namespace

void TLocusRecording::Start() {
    modes_.Enter(kCmdLocus);
    // If Enter did not bring mode 158 into force, locusState and the earlier choice stay
    // untouched.
    if (modes_.Core().state.commandMode == kCmdLocus) {
        modes_.Document().Context().locusState = 1;
        chosen_.clear();
    }
}

void TLocusRecording::Picked(std::int16_t point, bool shift) {
    std::int16_t& state = modes_.Document().Context().locusState;
    if (state != 1 && state != 2) {
        return;
    }
    TDrawing& drawing = modes_.Drawing();
    drawing.Add(std::make_unique<TLocusLine>(drawing, point));
    chosen_.push_back(point);
    TInteraction& core = modes_.Core();
    if (!core.blinking) {
        drawing.StartBlink(modes_.Host().BlinkTimer(), TConstructModes::kBlinkInterval);
        core.blinking = true;
    }
    // The completion stopped the blinking of the points chosen before.
    for (const std::int16_t n : chosen_) {
        if (TGeoObject* p = drawing.ObjectByNumber(n); p != nullptr && !(p->flags & OF_BLINK)) {
            p->Blink();
        }
    }
    // Shift counts at the first pick alone: in state 2 a pick without it still waits for the
    // button.
    if (state == 1 && !shift) {
        Finish();
        return;
    }
    if (state == 1) {
        state = 2;
    }
    modes_.Dialogs().ShowReady(LoadText(kTextAllPointsChosen));
    modes_.Host().CaptureMouse(false);
}

void TLocusRecording::Ready() {
    modes_.Dialogs().HideReady();
    Finish();
}

// Goes idle directly instead of through EndMode, so it has to stop the blinking itself.
void TLocusRecording::Finish() {
    modes_.Document().Context().locusState = 3;
    TInteraction& core = modes_.Core();
    core.state.lastCommand = kCmdLocus;
    core.state.commandMode = 0;
    if (core.blinking) {
        modes_.Drawing().StopBlink(modes_.Host().BlinkTimer());
        core.blinking = false;
    }
    chosen_.clear();
    core.SetDrawMode(true);
    modes_.Host().ShowPrompt(kPromptRecord);
}

void TLocusRecording::DeleteAll() {
    modes_.Drawing().DeleteAllLocusLines();
    modes_.Host().Repaint();
    modes_.Core().EndMode();
}

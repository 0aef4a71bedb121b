/*
 * Walks through the drawing by index and explains one object at a time in the status bar. The
 * position lives in the interaction's stepStart, where -1 means that no replay runs, so this class
 * holds no state of its own. Start puts it on the first own object, and each step moves it on from
 * there.
 */
#include "construct/replay.h"

#include "construct/construct_modes.h"
#include "construct/host.h"
#include "construct/interaction.h"
#include "model/drawing.h"
#include "platform/messagebox.h"
#include "platform/strings.h"

namespace {

constexpr int kFirstOwnObject = 5;
constexpr int kStatusPromptField = 1;
constexpr int kTextReplay = 422;
constexpr int kTextNoReplay = 565;
constexpr int kCaptionAttention = 528;

}  // namespace

void TReplay::Start() {
    TInteraction& core = modes_.Core();
    if (core.state.commandMode != 0) {
        // A running command is ended before the replay takes over the shared command mode.
        core.Escape();
    }
    if (modes_.Drawing().activeEnd <= kFirstOwnObject) {
        MessageByNumber(modes_.Host().Messages(), kTextNoReplay, kCaptionAttention, MB_ICONSTOP);
        return;
    }
    core.state.commandMode = kModeReplay;
    core.stepStart = kFirstOwnObject;
    Describe(kFirstOwnObject);
    modes_.Host().Repaint();
}

void TReplay::Step() {
    TInteraction& core = modes_.Core();
    TDrawing& drawing = modes_.Drawing();
    int position = core.stepStart + 1;
    // Undefined objects are passed over, so one step may advance the position by several places.
    while (position < drawing.activeEnd && !drawing.At(position)->IsDefined()) {
        ++position;
    }
    if (position > drawing.activeEnd) {
        core.stepStart = -1;
        core.EndMode();
        modes_.Host().Invalidate(true);
        return;
    }
    core.stepStart = position;
    TGeoObject* object = drawing.At(position);
    if (!object->IsShown()) {
        // A hidden object is shown only for the replay: the separate flag lets Escape hide it
        // again through HideTemporarilyShown.
        object->flags |= OF_TEMP_SHOWN;
    }
    Describe(position);
    object->Draw();
}

void TReplay::Escape() {
    TInteraction& core = modes_.Core();
    core.stepStart = -1;
    modes_.Drawing().HideTemporarilyShown();
    modes_.Host().Repaint();
}

void TReplay::Describe(int index) {
    modes_.Host().SetStatusFieldText(
        kStatusPromptField, LoadText(kTextReplay) + modes_.Drawing().At(index)->Describe());
}

/*
 * Sits in front of the construction modes and takes the events that belong to recording or running
 * a macro, passing the others to inner_. The running mode is core_.state.commandMode; recorder_
 * and runner_ hold the progress of modes 141 and 145. A press goes through Pick to one of these
 * two, whose answer decides whether the mode goes on or EndMacroMode closes it. A running mode has
 * to be cancelled before recorder_ or runner_ is replaced, because Escape cancels whichever object
 * is stored at that moment.
 */
#include "construct/macro_modes.h"

#include "construct/host.h"
#include "construct/interaction.h"
#include "construct/keys.h"
#include "construct/pick_choice.h"
#include "files/geo_document.h"
#include "macros/macro_list.h"
#include "macros/macro_listing.h"
#include "model/drawing.h"
#include "model/geo_object.h"
#include "platform/help.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/strings.h"

namespace {

constexpr int kCmdTextBox = 90;
constexpr int kCmdDescription = 92;
constexpr int kCmdRecord = 141;
constexpr int kCmdDelete = 142;
constexpr int kCmdLoad = 143;
constexpr int kCmdSave = 144;
constexpr int kCmdRun = 145;
constexpr int kModeMacroHelp = 146;
constexpr int kCmdTexts = 147;
constexpr int kRecordCategory = 78;
constexpr int kPromptRecord = 1;
constexpr int kPromptRun = 15;
constexpr int kBlinkInterval = 150;
constexpr int kTextMacroMenuFull = 760;
constexpr int kCaptionAttention = 528;

}  // namespace

TMacroModes::TMacroModes(TCommandModes& inner, TInteraction& core, THost& host,
                         TGeoDocument& document, TConstructDialogs& dialogs, TMacroList& list,
                         TMacroHost& macroHost)
    : inner_(inner),
      core_(core),
      host_(host),
      document_(document),
      dialogs_(dialogs),
      list_(list),
      macroHost_(macroHost),
      commands_(list, macroHost) {}

// Covers 141 and 145 only; while a list command or the macro help has its number in commandMode,
// mouse events still go to inner_.
bool TMacroModes::InMacroMode() const {
    const int mode = core_.state.commandMode;
    return mode == kCmdRecord || mode == kCmdRun;
}

bool TMacroModes::Command(int command) {
    switch (command) {
        // The test for a free number comes before Escape, so a full menu leaves the running mode
        // as it was.
        case kCmdRecord:
            // A macro without a command number would have no menu entry to run it from.
            if (list_.FreeCommandNumber() == 0) {
                MessageByNumber(host_.Messages(), kTextMacroMenuFull, kCaptionAttention,
                                MB_ICONSTOP);
                host_.ResetToolButton();
                return true;
            }
            // Must precede emplace: if a recording is running, a later Escape would cancel the new
            // recorder instead of the old one.
            if (core_.state.commandMode != 0) {
                core_.Escape();
            }
            recorder_.emplace(list_, document_.Drawing(), macroHost_);
            recorder_->Start();
            BeginMacroMode(kCmdRecord, kPromptRecord);
            return true;
        case kCmdRun:
            // Repeat: the last macro from its first start object.
            if (lastMacro_ >= 0 && lastMacro_ < list_.Count()) {
                RunMacro(lastMacro_);
            }
            return true;
        case kCmdDelete:
        case kCmdLoad:
        case kCmdSave:
        case kCmdTexts:
            ListCommand(command);
            return true;
        case kCmdTextBox:
        case kCmdDescription:
            // These end a running mode without cancelling it, which a macro cannot survive.
            if (InMacroMode()) {
                core_.Escape();
            }
            return inner_.Command(command);
        default:
            return inner_.Command(command);
    }
}

void TMacroModes::ListCommand(int command) {
    if (core_.state.commandMode != 0) {
        core_.Escape();
    }
    core_.state.commandMode = command;
    switch (command) {
        case kCmdDelete:
            commands_.Delete();
            break;
        case kCmdLoad:
            commands_.Load();
            break;
        case kCmdSave:
            commands_.Save();
            break;
        // Command sends just four numbers here, so this branch is 147.
        default:
            commands_.EditDescription();
            break;
    }
    core_.state.commandMode = 0;
    host_.ResetToolButton();
}

// BeginMode comes first because it cancels a running mode, and the end of a mode stops the
// blinking. The blinking flag lets that end find the timer running, and makes Pick blink the
// chosen objects.
void TMacroModes::BeginMacroMode(int mode, int prompt) {
    core_.BeginMode(mode, prompt);
    document_.Drawing().StartBlink(host_.BlinkTimer(), kBlinkInterval);
    core_.blinking = true;
}

void TMacroModes::EndMacroMode() {
    document_.Drawing().ClearMarks();
    core_.EndMode();
    host_.Invalidate(true);
}

void TMacroModes::RunMacro(int index) {
    if (core_.state.commandMode != 0) {
        core_.Escape();
    }
    // Remembered before Start, so a macro that fails to start is still the one that command 145
    // repeats.
    lastMacro_ = index;
    startPicks_ = 0;
    runner_.emplace(list_, document_.Drawing(), macroHost_);
    if (runner_->Start(index)) {
        BeginMacroMode(kCmdRun, kPromptRun);
    } else {
        // Without a successful Start no mode is entered; there is only the window to redraw.
        host_.Invalidate(true);
    }
}

void TMacroModes::MacroHelp(int index) {
    if (core_.state.commandMode != 0) {
        core_.Escape();
    }
    core_.state.commandMode = kModeMacroHelp;
    commands_.ShowHelp(index);
    core_.state.commandMode = 0;
}

// Counts from the picks already accepted: after two of them startPicks_ is 2 and the number is 3.
// runner_ stays filled after its mode has ended, so the pair has a meaning only during execution.
std::pair<int, int> TMacroModes::NextStartObject() const {
    return {startPicks_ + 1, runner_ ? runner_->PickCategory() : 0};
}

// Leaves the hits in core_.hits, where ChoosePick may narrow them or empty them. A cancelled
// choice and a number without an object both end as 0 with the hits cleared, so callers need to
// test for 0 alone.
std::int16_t TMacroModes::Pick(const TMouseEvent& event, int category) {
    TDrawing& drawing = document_.Drawing();
    core_.hits = FindHits(drawing, event.x, event.y, category);
    if (core_.hits.Empty()) {
        return 0;
    }
    bool asked = false;
    const std::int16_t chosen =
        ChoosePick(drawing, core_.hits, core_.state.commandMode, dialogs_, asked);
    // The release of the button may have gone to the dialog, so the button no longer counts as
    // held.
    if (asked) {
        core_.buttonDown = false;
    }
    TGeoObject* object = chosen != 0 ? drawing.ObjectByNumber(chosen) : nullptr;
    if (object == nullptr) {
        core_.hits.Clear();
        return 0;
    }
    if (core_.blinking) {
        object->Blink();
    }
    return chosen;
}

void TMacroModes::Press(const TMouseEvent& event) {
    const int mode = core_.state.commandMode;
    if (mode == kCmdRecord && recorder_) {
        const std::int16_t picked = Pick(event, kRecordCategory);
        if (picked == 0) {
            return;
        }
        // In phase 1 a pick is a start object and the mode always goes on; in phase 2 it is a
        // target, and false from PickTarget ends the recording. In other phases the pick has no
        // effect on the recorder.
        if (recorder_->Phase() == 1) {
            recorder_->PickStart(picked);
        } else if (recorder_->Phase() == 2 && !recorder_->PickTarget(picked)) {
            EndMacroMode();
        }
        return;
    }
    if (mode == kCmdRun && runner_) {
        const std::int16_t picked = Pick(event, runner_->PickCategory());
        if (picked == 0) {
            return;
        }
        // True means that the runner wants another start object. The count rises before the prompt
        // is shown, so NextStartObject already gives the next number; the old hits are dropped
        // because the next pick may need another category.
        if (runner_->PickStartObject(picked)) {
            ++startPicks_;
            core_.hits.Clear();
            host_.ShowPrompt(kPromptRun);
            return;
        }
        EndMacroMode();
        return;
    }
    inner_.Press(event);
}

// True says that the button was used here, even when NextPhase returns false and the recording
// ends with it.
bool TMacroModes::Ready() {
    if (core_.state.commandMode != kCmdRecord || !recorder_) {
        return false;
    }
    if (!recorder_->NextPhase()) {
        EndMacroMode();
    }
    return true;
}

void TMacroModes::Move(const TMouseEvent& event) {
    if (!InMacroMode()) {
        inner_.Move(event);
    }
}

void TMacroModes::Release(const TMouseEvent& event) {
    if (!InMacroMode()) {
        inner_.Release(event);
    }
}

void TMacroModes::DoubleClick(const TMouseEvent& event, bool right) {
    if (!InMacroMode()) {
        inner_.DoubleClick(event, right);
    }
}

// Ctrl+M works only when idle. In both macro modes F1 is the only key with an effect and the
// others are swallowed, so no construction mode reacts to them.
void TMacroModes::Key(int key, int keys) {
    const int mode = core_.state.commandMode;
    if (mode == 0 && key == 'M' && (keys & MK_CONTROL) != 0) {
        ShowMacroListing(list_, host_.Screen());
        return;
    }
    if (mode == kCmdRun) {
        if (key == VK_F1 && runner_ && list_.currentIndex >= 0) {
            commands_.ShowHelp(list_.currentIndex);
        }
        return;
    }
    if (mode == kCmdRecord) {
        if (key == VK_F1) {
            host_.ShowHelp(kCmdRecord, HELP_CONTEXT);
        }
        return;
    }
    inner_.Key(key, keys);
}

void TMacroModes::KeyUp(int key, int keys) {
    if (!InMacroMode()) {
        inner_.KeyUp(key, keys);
    }
}

int TMacroModes::PickCategory() const {
    switch (core_.state.commandMode) {
        case kCmdRecord:
            return kRecordCategory;
        case kCmdRun:
            // The category belongs to the start object that is due, so it can change from pick to
            // pick.
            return runner_ ? runner_->PickCategory() : 0;
        default:
            return inner_.PickCategory();
    }
}

// Cancels the recorder or runner and removes the marks but leaves commandMode alone; resetting
// that is not done here. In other modes inner_ does the whole work, without the redraw.
void TMacroModes::Escape() {
    const int mode = core_.state.commandMode;
    if (mode == kCmdRecord && recorder_) {
        recorder_->Cancel();
    } else if (mode == kCmdRun && runner_) {
        runner_->Cancel();
    } else {
        inner_.Escape();
        return;
    }
    document_.Drawing().ClearMarks();
    host_.Invalidate(true);
}

/*
 * Runs the command modes of the drawing window as a state machine around core_.state.commandMode.
 * Command starts a command, Enter sets up its pick slots from the mode table, and Press fills them
 * through PickStep and FillSlot. Once the slots are full, Complete checks the picks and hands them
 * to TConstructions::Run, then ends the mode or arms it for another round. core_.stepStart, taken
 * on entry, is the index to which Escape rolls the drawing back, so it has to be set before the
 * mode makes its first object.
 */
#include "construct/construct_modes.h"

#include "construct/constructions.h"
#include "construct/dialogs.h"
#include "construct/duplicate_test.h"
#include "construct/edit_commands.h"
#include "construct/host.h"
#include "construct/interaction.h"
#include "construct/keys.h"
#include "construct/locus_recording.h"
#include "construct/mode_table.h"
#include "construct/pick_choice.h"
#include "construct/replay.h"
#include "construct/text_commands.h"
#include "files/geo_document.h"
#include "model/base_point.h"
#include "model/drawing.h"
#include "model/kinds.h"
#include "model/number_room.h"
#include "platform/help.h"
#include "platform/messagebox.h"
#include "platform/strings.h"

namespace {

constexpr int kCmdTextBox = 90;
constexpr int kCmdDescription = 92;
constexpr int kCmdTermConfirmed = 93;
constexpr int kCmdHide = 112;
constexpr int kCmdName = 113;
constexpr int kCmdClear = 118;
constexpr int kCmdEditObject = 119;
constexpr int kCmdFixedLength = 128;
constexpr int kCmdRadiusTerm = 129;
constexpr int kCmdPolygon = 131;
constexpr int kCmdAngleTerm = 139;
constexpr int kCmdMacro = 145;
constexpr int kCmdPointCoordinates = 149;
constexpr int kCmdReplay = 151;
constexpr int kCmdLocus = 158;
constexpr int kCmdDeleteLoci = 159;
constexpr int kCmdUndo = 203;
constexpr int kCmdUndelete = 204;
constexpr int kCmdCoordSystem = 241;
constexpr int kFirstConstruction = 121;
constexpr int kLastConstruction = 139;
constexpr int kFormPage = 3;
constexpr int kCaptionAttention = 528;
constexpr int kTextNotAvailable = 542;
constexpr int kTextUnknownCommand = 554;
constexpr int kCaptionLogicalError = 555;

// Whether an empty click in the mode makes a base point for a pick of this category.
bool MakesPoint(int mode, int category) {
    // The range leaves out modes that also pick points, such as 154: an empty click there makes
    // nothing.
    return mode >= kFirstConstruction && mode <= kLastConstruction &&
           KindInCategory(category, kBasePoint);
}

// The message for a completion code. 0 means that there is none, and Complete then refuses the
// round without a word.
int CodeText(int code) {
    switch (code) {
        case kPicksNotDistinct:
            return 543;
        case kExists:
            return 544;
        case kPickGone:
            return 545;
        case kMadeVisible:
            return 575;
        default:
            return 0;
    }
}

}  // namespace

TConstructModes::TConstructModes(TInteraction& core, THost& host, TGeoDocument& document,
                                 TConstructDialogs& dialogs)
    : core_(core),
      host_(host),
      document_(document),
      dialogs_(dialogs),
      constructions_(std::make_unique<TConstructions>(*this)),
      edits_(std::make_unique<TEditCommands>(*this)),
      texts_(std::make_unique<TTextCommands>(*this)),
      replay_(std::make_unique<TReplay>(*this)),
      locus_(std::make_unique<TLocusRecording>(*this)) {}

TConstructModes::~TConstructModes() = default;

TDrawing& TConstructModes::Drawing() {
    return document_.Drawing();
}

bool TConstructModes::Command(int command) {
    switch (command) {
        case kCmdFixedLength:
            constructions_->StartFixedLength();
            return true;
        case kCmdRadiusTerm:
        case kCmdAngleTerm:
            constructions_->StartTermCommand(command);
            return true;
        case kCmdTermConfirmed:
            constructions_->TermConfirmed();
            return true;
        case kCmdPointCoordinates:
            constructions_->PointWithCoordinates();
            return true;
        case kCmdPolygon:
            // Resets the vertices before the mode starts. PolygonStep calls Enter directly for
            // each further vertex, because coming through here would forget the first one.
            constructions_->StartPolygon();
            Enter(command);
            return true;
        case kCmdHide:
            // In help mode Enter just shows the help topic and starts no mode, so the hidden
            // objects must not appear.
            if (core_.state.helpMode == 0) {
                Drawing().ShowHiddenTemporarily();
            }
            Enter(command);
            return true;
        case kCmdClear:
            edits_->ClearDrawing();
            ForgetLastMode(command);
            return true;
        case kCmdUndo:
            edits_->UndoStep();
            ForgetLastMode(command);
            return true;
        case kCmdUndelete:
            edits_->Undelete();
            ForgetLastMode(command);
            return true;
        case kCmdReplay:
            replay_->Start();
            return true;
        case kCmdDescription:
            texts_->ShowDescription();
            return true;
        case kCmdTextBox:
            texts_->InsertTextBox();
            return true;
        case kCmdCoordSystem:
            texts_->EditCoordinateSystem();
            return true;
        case kCmdLocus:
            locus_->Start();
            return true;
        case kCmdDeleteLoci:
            locus_->DeleteAll();
            ForgetLastMode(command);
            return true;
        case kCmdEditObject:
            Enter(command);
            host_.SetToolbarPage(kFormPage);
            return true;
        default:
            break;
    }
    // Macro execution takes its picks from the macro, which is not part of these modes.
    if (command == kCmdMacro || FindModeEntry(command) == nullptr) {
        return false;
    }
    Enter(command);
    return true;
}

void TConstructModes::Enter(int command) {
    TInteractionState& state = core_.state;
    // Help mode turns the command into a request for its help topic; the running mode and its
    // picks stay as they are.
    if (state.helpMode != 0) {
        host_.ShowHelp(command, HELP_CONTEXT);
        host_.ResetToolButton();
        return;
    }
    const TModeEntry* entry = FindModeEntry(command);
    if (entry == nullptr) {
        // This command has no picks and is run by a dialog. Command handles it without coming back
        // to Enter, so the two do not call each other endlessly.
        if (command == kCmdPointCoordinates) {
            Command(command);
        } else {
            MessageByNumber(host_.Messages(), kTextUnknownCommand, kCaptionLogicalError,
                            MB_ICONSTOP);
        }
        return;
    }
    if (!RoomFor(entry->made)) {
        return;
    }
    if (state.commandMode == kCmdEditObject && command != kCmdEditObject) {
        edits_->EndRestyle();
    }
    const TModeEntry* running = FindModeEntry(state.commandMode);
    // A running mode with kModeKeepsStepStart hands its starting index on, so that Escape in a
    // construction mode also removes what the mode before it made. Otherwise another mode is
    // cancelled and the index moves up to the present end. Entering the same mode again cancels
    // nothing, which is why the finished rounds of a continuing mode survive a later Escape.
    if (running == nullptr || !running->Has(kModeKeepsStepStart)) {
        if (state.commandMode != 0 && state.commandMode != command) {
            core_.Escape();
        }
        core_.stepStart = Drawing().activeEnd;
    }
    state.commandMode = command;
    host_.ShowPrompt(entry->prompt);
    picks.Clear();
    picks.needed = entry->PicksNeeded();
    // A slot starts out with the category it asks for; once filled, CheckPicks and Run read it as
    // an object number.
    for (int i = 0; i < 3; ++i) {
        picks.slot[i] = entry->picks[i];
    }
    core_.hits.Clear();
    // Blinking marks the picks made so far, so a mode with a single pick does without it. The
    // polygon is named separately because it takes one vertex per round and still goes on over
    // many clicks.
    if (picks.needed > 1 || command == kCmdMacro || command == kCmdPolygon) {
        Drawing().StartBlink(host_.BlinkTimer(), kBlinkInterval);
        core_.blinking = true;
    }
    // Another command leaves the form page: 121 to 139 go to page 2, the others to page 1.
    if (host_.ToolbarPage() == kFormPage && command != kCmdEditObject) {
        const bool construction = command >= kFirstConstruction && command <= kLastConstruction;
        host_.SetToolbarPage(construction ? 2 : 1);
    }
}

void TConstructModes::RunMacro(int) {}

void TConstructModes::MacroHelp(int) {}

int TConstructModes::PickCategory() const {
    return picks.NextCategory();
}

void TConstructModes::Ready() {
    // The button has a meaning in the locus mode alone; in other modes the call does nothing.
    if (core_.state.commandMode == kCmdLocus) {
        locus_->Ready();
    }
}

void TConstructModes::Press(const TMouseEvent& event) {
    if (core_.state.commandMode == kCmdReplay) {
        replay_->Step();
        return;
    }
    // While the base objects blink, or in a mode without a table entry, a click has no picks to
    // fill.
    if (core_.state.commandMode == kModeBlinkBase ||
        FindModeEntry(core_.state.commandMode) == nullptr) {
        return;
    }
    if (!picks.Complete()) {
        PickStep(event);
    }
    // Tested again and not as an else branch, because PickStep may just have filled the last slot:
    // the click that makes the last pick also carries out the command.
    if (picks.Complete()) {
        Complete(event);
    }
}

void TConstructModes::PickStep(const TMouseEvent& event) {
    TDrawing& drawing = Drawing();
    const int mode = core_.state.commandMode;
    const int category = picks.NextCategory();
    core_.hits = FindHits(drawing, event.x, event.y, category);
    if (!core_.hits.Empty()) {
        bool asked = false;
        const std::int16_t chosen = ChoosePick(drawing, core_.hits, mode, dialogs_, asked);
        if (asked) {
            // The dialog took the mouse release.
            core_.buttonDown = false;
        }
        // 0 means that nothing was chosen; the slot stays open for the next click.
        if (chosen == 0) {
            return;
        }
        // Looked up again because ChoosePick may have shown a dialog in the meantime, and FillSlot
        // uses the object without a test of its own.
        if (drawing.ObjectByNumber(chosen) == nullptr) {
            core_.hits.Clear();
            return;
        }
        FillSlot(chosen);
        return;
    }
    if (MakesPoint(mode, category)) {
        // The numbers for the rest of the round are kept now: a round cut short by the
        // refusal would leave its points behind.
        const TModeEntry& entry = *FindModeEntry(mode);
        // The new point, the objects the command makes, and a point for each later slot that an
        // empty click could fill. With three point slots and one object made, the first click asks
        // for 1 + 1 + 2 = 4 numbers and the second for 3.
        int needed = 1 + entry.made;
        for (int i = picks.done + 1; i < picks.needed; ++i) {
            needed += MakesPoint(mode, entry.picks[i]) ? 1 : 0;
        }
        if (RoomFor(needed)) {
            FillSlot(drawing.Add(std::make_unique<TBasePoint>(drawing, event.x, event.y, true))
                         ->Number());
        }
    }
}

bool TConstructModes::RoomFor(int count) {
    if (RoomForObjects(Drawing(), host_.Messages(), count)) {
        return true;
    }
    // Cleared first, so that EndMode already finds the repeat switched off. When false comes back
    // the mode is over, and callers have to return without touching the round any more.
    core_.state.repeatCommand = false;
    core_.EndMode();
    return false;
}

void TConstructModes::FillSlot(std::int16_t number) {
    TGeoObject* object = Drawing().ObjectByNumber(number);
    const int category = picks.NextCategory();
    int count = 1;
    std::int16_t numbers[3] = {number, 0, 0};
    // One click can stand for several picks: a segment 12 with the parents 4 and 9 fills two slots
    // with 4 and 9, and it is the segment that blinks, not its end points.
    if (category == 31 && IsSegmentKind(object->kind)) {
        count = 2;
        numbers[0] = object->parents[0];
        numbers[1] = object->parents[1];
    } else if (category == 59 && object->kind == kAngle) {
        count = 3;
        for (int i = 0; i < 3; ++i) {
            numbers[i] = object->parents[i];
        }
    }
    for (int i = 0; i < count; ++i) {
        picks.Fill(numbers[i]);
    }
    if (core_.blinking) {
        object->Blink();
    }
}

void TConstructModes::StopBlinking() {
    // The flag makes a second call harmless, so Complete, Escape and KeyUp need not know whether a
    // blink is running.
    if (core_.blinking) {
        Drawing().StopBlink(host_.BlinkTimer());
        core_.blinking = false;
    }
}

int TConstructModes::CheckPicks() const {
    // Compares each pair among the filled slots; the open ones still hold categories and must stay
    // out. Picks 4, 9, 4 fail at i = 0, j = 2. This comes before the search for vanished picks, so
    // a repeated pick is the error that gets reported.
    for (int i = 0; i < picks.done; ++i) {
        for (int j = i + 1; j < picks.done; ++j) {
            if (picks.slot[i] == picks.slot[j]) {
                return kPicksNotDistinct;
            }
        }
    }
    for (int i = 0; i < picks.done; ++i) {
        if (document_.Drawing().ActiveObjectByNumber(picks.slot[i]) == nullptr) {
            return kPickGone;
        }
    }
    return kGoAhead;
}

void TConstructModes::Complete(const TMouseEvent& event) {
    const int mode = core_.state.commandMode;
    const TModeEntry* entry = FindModeEntry(mode);
    // Stopped ahead of the checks, so that a refused round ends its blinking too; Enter starts it
    // again for the next round.
    StopBlinking();
    int code = CheckPicks();
    // Runs after CheckPicks because it compares by the picked objects, which must be distinct and
    // active by then.
    if (code == kGoAhead && entry->Has(kModeDuplicateTest)) {
        code = DuplicateTest(Drawing(), entry->resultKind, picks.slot,
                             constructions_->DuplicateValue(mode),
                             constructions_->DuplicateTerm(mode));
    }
    if (code != kGoAhead) {
        if (const int text = CodeText(code)) {
            MessageByNumber(host_.Messages(), text, kCaptionAttention, MB_ICONSTOP);
        }
        // The message box can take the release of this click, so the button is counted as up.
        core_.buttonDown = false;
    } else if (!RoomFor(entry->made)) {
        return;
    } else {
        if (!constructions_->Run(mode, picks, event)) {
            MessageByNumber(host_.Messages(), kTextNotAvailable, kCaptionAttention, MB_ICONSTOP);
        } else if (entry->Has(kModeModifies)) {
            host_.WatchedValuesChanged();
        }
    }
    // Run may have ended the mode, as PolygonStep does when the polygon closes, or entered another
    // one. That mode must not be ended or armed again from here.
    if (core_.state.commandMode != mode) {
        return;
    }
    if (!entry->Has(kModeContinues)) {
        // In a continuing mode Enter clears the picks for the next round, after a refusal as well.
        // If Run has already entered the mode again, its slots are open and nothing is left to do.
        core_.EndMode();
    } else if (picks.needed > 0 && picks.Complete()) {
        Enter(mode);
    }
}

void TConstructModes::Move(const TMouseEvent& event) {
    constructions_->RubberMove(event);
}

void TConstructModes::Release(const TMouseEvent& event) {
    constructions_->RubberRelease(event);
}

void TConstructModes::DoubleClick(const TMouseEvent& event, bool right) {
    const int mode = core_.state.commandMode;
    if (mode == 0) {
        const std::int16_t object = ObjectAt(Drawing(), event.x, event.y);
        if (object == 0) {
            return;
        }
        // The object under the mouse takes the place of the pick, so the one-pick command runs at
        // once: naming for the left button, hiding for the right.
        Enter(right ? kCmdHide : kCmdName);
        picks.Fill(object);
        Complete(event);
        return;
    }
    // Closes the polygon by handing in its first vertex once more: with the vertices 4, 7, 9 the
    // pick is 4, and PolygonStep draws the side from 9 to 4 and ends the mode.
    if (mode == kCmdPolygon && !right && constructions_->PolygonFirstVertex() != 0 &&
        !picks.Complete()) {
        picks.Fill(constructions_->PolygonFirstVertex());
        Complete(event);
    }
}

void TConstructModes::Key(int key, int) {
    if (core_.state.commandMode == kCmdReplay && (key == VK_RETURN || key == VK_SPACE)) {
        replay_->Step();
        return;
    }
    // The test for idle mode also swallows the automatic repeats of a held key, since the first
    // one has already changed the mode.
    if (key == 'B' && core_.state.commandMode == 0) {
        BlinkBaseObjects();
    }
}

void TConstructModes::BlinkBaseObjects() {
    core_.state.commandMode = kModeBlinkBase;
    TDrawing& drawing = Drawing();
    // activeEnd is an index and belongs to the range, hence the <=; objects behind it are not
    // active and must not blink.
    for (int i = 0; i <= drawing.activeEnd && i < drawing.Count(); ++i) {
        TGeoObject* object = drawing.At(i);
        // Kinds divisible by ten count as base objects: 20 would pass, 21 would not. The origin is
        // left out by name.
        if (object->kind % 10 == 0 && object->kind != kOrigin && object->IsShown()) {
            object->Blink();
        }
    }
    drawing.StartBlink(host_.BlinkTimer(), kBaseBlinkInterval);
    core_.blinking = true;
}

void TConstructModes::KeyUp(int key, int) {
    if (key == 'B' && core_.state.commandMode == kModeBlinkBase) {
        StopBlinking();
        host_.Repaint();
        // This mode was set without Enter, so it is left without EndMode: it has no picks and no
        // new objects to clear away.
        core_.state.commandMode = 0;
    }
}

void TConstructModes::ForgetLastMode(int command) {
    // Repeat after these commands must not reach back to the construction before them.
    core_.state.lastCommand = command;
}

// The value from the last dialog is still held by TConstructions, so the mode can start without
// asking again.
bool TConstructModes::Reenter(int command) {
    switch (command) {
        case kCmdFixedLength:
            Enter(command);
            return true;
        case kCmdRadiusTerm:
        case kCmdAngleTerm:
            constructions_->EnterTermMode(command);
            return true;
        default:
            return false;
    }
}

void TConstructModes::CloseModeWindows() {
    const int mode = core_.state.commandMode;
    if (mode == kModeTermPick) {
        dialogs_.ForgetTermInput();
    } else if (mode == kModeWatchedTerms) {
        dialogs_.CloseWatchedTerms();
    } else if (mode == kCmdReplay) {
        replay_->Escape();
    } else if (mode == kCmdLocus) {
        dialogs_.HideReady();
    } else if (mode == kCmdEditObject) {
        edits_->EndRestyle();
    }
}

void TConstructModes::Escape() {
    // Has to run while commandMode still names the mode, because that number decides which window
    // to close.
    CloseModeWindows();
    const int mode = core_.state.commandMode;
    constructions_->CancelRubberBand();
    // Other modes keep what they made. A stepStart of -1 switches the rollback off; AngleLine sets
    // it once the helper points have to stay.
    if (mode >= kFirstConstruction && mode <= kLastConstruction && core_.stepStart >= 0) {
        StopBlinking();
        TDrawing& drawing = Drawing();
        // Deletes from the end backwards. With stepStart 7 and two new points at 8 and 9, first 9
        // goes, then 8. activeEnd is read afresh in each pass because a deletion can take
        // dependants along.
        while (drawing.activeEnd > core_.stepStart) {
            drawing.DeleteWithDependants(drawing.At(drawing.activeEnd)->Number());
        }
    }
    picks.Clear();
}

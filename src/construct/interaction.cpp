/*
 * Turns mouse, key and command events of the drawing window into actions. The value of
 * state.commandMode steers them: in mode 0 a press drags an object or draws a selection, moves of
 * sheet and labels are handled here, and other modes go to modes_, which may be null. A press, its
 * moves and its release are tied together by buttonDown and drag_. BeginMode opens a mode, and
 * EndMode is the common exit that resets the shared state after a release, Escape or a cut-short
 * recording. SetUp comes before painting and input, as it supplies the output context and window
 * size.
 */
#include "construct/interaction.h"

#include "construct/host.h"
#include "construct/keys.h"
#include "construct/readout.h"
#include "construct/system_resources.h"
#include "files/geo_document.h"
#include "model/base_point.h"
#include "model/drawing.h"
#include "model/kinds.h"
#include "model/model_context.h"
#include "model/origin.h"
#include "platform/dc.h"
#include "platform/help.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/strings.h"
#include "settings/display_settings.h"

namespace {

constexpr int kCmdDescription = 92;
constexpr int kCmdSave = 103;
constexpr int kCmdZoomIn = 115;
constexpr int kCmdZoomOut = 116;
constexpr int kCmdIgnored = 202;
constexpr int kHelpIndex = 161;
constexpr int kPromptIdle = 0;
constexpr int kPromptMoveSheet = 19;
constexpr int kTextNoFileInfo = 466;
constexpr int kCaptionFileInfo = 467;
constexpr int kCaptionAttention = 528;
constexpr int kTextLocusUndefined = 549;
constexpr int kTextCannotRepeat = 550;
constexpr int kTextUnknownCommand = 554;
constexpr int kCaptionLogicalError = 555;
constexpr int kStatusCoordField = 2;
constexpr int kFormPage = 3;
constexpr int kOpaqueDrawing = 2;
constexpr int kRubberBandDrawing = 1;
constexpr int kLastGeometricKind = 70;
constexpr std::int16_t kLocusChosen = 3;
constexpr std::int16_t kLocusRecording = 4;

}  // namespace

// Repeat asks this about lastCommand. The ranges include both ends, so 121 and 139 can be repeated
// while 140 cannot.
bool IsRepeatableCommand(int command) {
    switch (command) {
        case 89:
        case 109:
        case 112:
        case 113:
        case 114:
        case 119:
        case 145:
        case 149:
        // Moving the sheet has no entry in the mode table; repeating it moves the sheet again.
        case kModeMoveSheet:
            return true;
        default:
            return (command >= 121 && command <= 139) || (command >= 152 && command <= 156) ||
                   (command >= 242 && command <= 244);
    }
}

TInteraction::TInteraction(THost& host, TGeoDocument& document)
    : host_(host), document_(document) {}

TDrawing& TInteraction::Drawing() const {
    return document_.Drawing();
}

TDisplaySettings& TInteraction::Settings() const {
    return document_.Context().Settings();
}

void TInteraction::SetUp(int width, int height) {
    TModelContext& ctx = document_.Context();
    ctx.output.dc = &host_.Screen();
    const int dpi = host_.Screen().DeviceCaps(TDeviceCap::LogPixelsX);
    // At 96 dpi this gives 96 / 2.54, about 37.8 pixels per centimetre. A reading of 0 or less
    // leaves the former scale, which avoids a scale of zero.
    if (dpi > 0) {
        ctx.pixelsPerCm = dpi / 2.54;
    }
    Resize(width, height);
    SetDrawMode(false);
    if (Drawing().Count() == 0) {
        const TRealPoint centre = ctx.RangeCentre();
        Drawing().CreateCoordinateSystem(centre.x, centre.y, Settings().coordGridSpacing,
                                         Settings().coordSystemVisible);
        // Creating the coordinate system alone must not make a new document count as changed.
        document_.MarkUnchanged();
    }
}

void TInteraction::Resize(int width, int height) {
    width_ = width;
    height_ = height;
    document_.Context().area = {width, height};
}

// The last position to paint. An empty drawing gives -1, so the loops that use it do nothing. In
// replay the limit is stepStart: with 12 active objects and stepStart at 4, positions 0 to 4 are
// painted.
int TInteraction::LastPainted() const {
    TDrawing& drawing = Drawing();
    const int last = std::min(drawing.activeEnd, drawing.Count() - 1);
    return state.commandMode == kModeReplay ? std::min(last, stepStart) : last;
}

void TInteraction::PaintObject(TDC& dc, int position, const TPaintFilter& filter) {
    TGeoObject* object = Drawing().At(position);
    if (filter && !filter(*object, position)) {
        return;
    }
    TOutputState& output = document_.Context().output;
    TDC* previous = output.dc;
    // The drawing code paints through the shared output context, so the given one is put in for
    // this object and the former one restored afterwards. Leaving it changed would send later
    // drawing to the wrong target.
    output.dc = &dc;
    const TDrawingObjectScope scope(output, object->Number());
    object->Draw();
    output.dc = previous;
}

void TInteraction::Paint(TDC& dc, const TPaintFilter& filter, bool withFrame) {
    const int last = LastPainted();
    // Goes up from position 0, so newer objects are painted over older ones.
    for (int i = 0; i <= last; ++i) {
        PaintObject(dc, i, filter);
    }
    if (withFrame) {
        PaintFrame(dc);
    }
}

void TInteraction::PaintAt(TDC& dc, const std::vector<int>& positions, const TPaintFilter& filter) {
    const int last = LastPainted();
    for (const int i : positions) {
        // Positions that are negative or beyond the painted range are skipped, so a list collected
        // earlier may still name objects withdrawn since.
        if (i >= 0 && i <= last) {
            PaintObject(dc, i, filter);
        }
    }
}

void TInteraction::PaintFrame(TDC& dc) {
    // The frame is drawn here once the selection is fixed; one still being pulled open is left to
    // the selection itself.
    if (selection.State() != TSelectionRect::kFixed) {
        return;
    }
    TModelContext& ctx = document_.Context();
    TDC* previous = ctx.output.dc;
    ctx.output.dc = &dc;
    selection.DrawFrame(ctx);
    ctx.output.dc = previous;
}

bool TInteraction::Inside(const TMouseEvent& event) const {
    return event.x >= 0 && event.x < width_ && event.y >= 0 && event.y < height_;
}

void TInteraction::LeftDown(const TMouseEvent& event) {
    // A second press before the release is ignored, because it would replace the anchor or the
    // grabbed object in the middle of a drag.
    if (!Inside(event) || buttonDown) {
        return;
    }
    buttonDown = true;
    switch (state.commandMode) {
        case 0:
            // With the mouse captured, moves and the release still arrive when the pointer leaves
            // the window.
            host_.CaptureMouse(true);
            IdlePress(event);
            break;
        case kModeMoveSheet:
            host_.CaptureMouse(true);
            sheetAnchor_ = {event.x, event.y};
            break;
        default:
            if (modes_ != nullptr) {
                modes_->Press(event);
            }
            break;
    }
}

// The order of the tests sets their priority: a chosen locus starts recording, then Shift moves
// the sheet, then an object under the mouse is grabbed, and a press on empty ground begins a
// selection.
void TInteraction::IdlePress(const TMouseEvent& event) {
    std::int16_t& locusState = document_.Context().locusState;
    if (locusState == kLocusChosen) {
        // The recording drag; Shift must not move the sheet instead.
        locusState = kLocusRecording;
    } else if (event.keys & MK_SHIFT) {
        StartSheetMove(event);
        return;
    }
    hits = FindHits(Drawing(), event.x, event.y, kDragCategory);
    if (drag_.Grab(Drawing(), hits, {event.x, event.y})) {
        if (drag_.IsLabel()) {
            // A label gets a mode of its own, so its release goes straight to EndMode. A geometric
            // object stays in mode 0 and is released through IdleRelease, which also handles the
            // locus states.
            state.commandMode = kModeMoveLabel;
            host_.SetCursor(TCursorShape::Hand);
        }
        return;
    }
    selection.Press(document_.Context(), {event.x, event.y});
}

void TInteraction::StartSheetMove(const TMouseEvent& event) {
    // The mode is 0 here, so BeginMode does not call Escape and buttonDown stays set; the moves
    // that follow therefore shift the sheet at once.
    BeginMode(kModeMoveSheet, kPromptMoveSheet);
    host_.SetCursor(TCursorShape::Hand);
    sheetAnchor_ = {event.x, event.y};
}

void TInteraction::LeftUp(const TMouseEvent& event) {
    // The release ends what the press started even when the captured mouse left the window.
    if (!buttonDown) {
        return;
    }
    buttonDown = false;
    switch (state.commandMode) {
        case 0:
            IdleRelease();
            break;
        case kModeMoveLabel:
        case kModeMoveSheet:
            EndMode();
            break;
        default:
            if (modes_ != nullptr) {
                modes_->Release(event);
            }
            break;
    }
}

void TInteraction::IdleRelease() {
    selection.Release();
    const std::int16_t locusState = document_.Context().locusState;
    // States 1 to 3 are still waiting for the recording drag. EndMode would set them back to 0, so
    // the release must return before it.
    if (locusState > 0 && locusState < kLocusRecording) {
        return;
    }
    if (locusState == kLocusRecording) {
        // The recording drag is over: opaque drawing returns, and the window is cleared so that
        // the new picture does not mix with the old one.
        SetDrawMode(false);
        host_.Invalidate(true);
    }
    EndMode();
    DropUndefinedLocusLines();
}

void TInteraction::DropUndefinedLocusLines() {
    TDrawing& drawing = Drawing();
    if (!drawing.locusDirty) {
        return;
    }
    // The user is told before the lines disappear. EndMode runs after the deletion because hits
    // may still name deleted objects, and the repaint then removes their picture.
    MessageByNumber(host_.Messages(), kTextLocusUndefined, kCaptionAttention, MB_ICONSTOP);
    drawing.DeleteUndefinedLocusLines();
    EndMode();
    host_.Repaint();
}

void TInteraction::LeftDoubleClick(const TMouseEvent& event) {
    if (Inside(event) && modes_ != nullptr) {
        modes_->DoubleClick(event, false);
    }
}

void TInteraction::RightDown(const TMouseEvent& event) {
    if (Inside(event)) {
        Escape();
    }
}

void TInteraction::RightDoubleClick(const TMouseEvent& event) {
    if (Inside(event) && modes_ != nullptr) {
        modes_->DoubleClick(event, true);
    }
}

void TInteraction::MiddleDown(const TMouseEvent& event) {
    if (Inside(event)) {
        // Acts like F3: in mode 0 it repeats the last command, and in another mode the key is
        // passed to modes_.
        KeyDown(VK_F3, 0);
    }
}

void TInteraction::MouseMove(const TMouseEvent& event) {
    // The read-out starts from the mouse position and is replaced by a point's stored position
    // when one is dragged or lies within the catch range.
    TRealPoint shown{static_cast<double>(event.x), static_cast<double>(event.y)};
    if (buttonDown) {
        switch (state.commandMode) {
            case 0:
            case kModeMoveLabel:
                IdleMove(event);
                break;
            case kModeMoveSheet:
                MoveSheet(event);
                break;
            default:
                if (modes_ != nullptr) {
                    modes_->Move(event);
                }
                break;
        }
        // Read after the move above, so the read-out gives the place the point really took, which
        // need not be that of the mouse.
        if (drag_.Number() != 0) {
            if (const auto* point =
                    dynamic_cast<const TBasePoint*>(Drawing().ObjectByNumber(drag_.Number()))) {
                shown = point->Position();
            }
        }
    } else if (Inside(event)) {
        int category = kDragCategory;
        // Modes beyond the label move choose which kinds can be picked; idle mode and the label
        // move use the drag category.
        if (state.commandMode > kModeMoveLabel && modes_ != nullptr) {
            category = modes_->PickCategory();
        }
        hits = FindHits(Drawing(), event.x, event.y, category);
        if (hits.pointPosition) {
            shown = *hits.pointPosition;
        }
        ChooseCursor();
    }
    ShowCoordinates(shown);
}

void TInteraction::IdleMove(const TMouseEvent& event) {
    if (drag_.Number() != 0) {
        drag_.Follow(Drawing(), {event.x, event.y});
        host_.WatchedValuesChanged();
        // Erasing in white or by exclusive-or can damage what lies under the old pictures.
        host_.Invalidate(false);
        return;
    }
    selection.Move(document_.Context(), {event.x, event.y});
}

void TInteraction::MoveSheet(const TMouseEvent& event) {
    Drawing().TranslateAll(event.x - sheetAnchor_.x, event.y - sheetAnchor_.y);
    // The anchor follows the mouse, so each event adds just its own step. Going from 100 to 110
    // and then to 115 shifts by 10 and 5; with a fixed anchor the second shift would be 15.
    sheetAnchor_ = {event.x, event.y};
    host_.Repaint();
}

void TInteraction::ChooseCursor() {
    switch (state.commandMode) {
        case 0:
            if (state.helpMode == 2) {
                host_.SetCursor(TCursorShape::HilfePfeil);
            } else if (hits.Empty()) {
                host_.SetCursor(TCursorShape::Arrow);
            } else {
                // The first number is the newest hit, and its kind alone chooses the cursor: up to
                // 70 it is Zange, above that Hand.
                const TGeoObject* first = Drawing().ObjectByNumber(hits.numbers.front());
                const bool geometric = first != nullptr && first->kind <= kLastGeometricKind;
                host_.SetCursor(geometric ? TCursorShape::Zange : TCursorShape::Hand);
            }
            break;
        case kModeMoveLabel:
        case kModeMoveSheet:
            host_.SetCursor(TCursorShape::Hand);
            break;
        // Replay leaves the cursor as it was set elsewhere.
        case kModeReplay:
            break;
        default:
            host_.SetCursor(hits.Empty() ? TCursorShape::Kreuz : TCursorShape::KreuzKreis);
            break;
    }
}

void TInteraction::ShowCoordinates(TRealPoint position) {
    TDrawing& drawing = Drawing();
    const TGeoObject* origin = drawing.Count() > 0 ? drawing.At(0) : nullptr;
    const bool originVisible =
        origin != nullptr && origin->kind == kOrigin && (origin->flags & OF_VISIBLE);
    TDisplaySettings& settings = Settings();
    if (originVisible) {
        // The setting also records whether the status field is open, so the field is created or
        // closed just when the origin's visibility changes, not at each mouse move. With a bar 600
        // wide and a field of 150, it starts at 450.
        if (!settings.coordSystemVisible) {
            host_.SetStatusFieldStart(kStatusCoordField,
                                      host_.StatusBarWidth() - host_.CoordFieldWidth());
            settings.coordSystemVisible = true;
        }
        const TRealPoint user = WindowToCoord(drawing, position.x, position.y);
        host_.SetStatusFieldText(kStatusCoordField, CoordinateText(user.x, user.y));
    } else if (settings.coordSystemVisible) {
        host_.CloseStatusField(kStatusCoordField);
        settings.coordSystemVisible = false;
    }
}

void TInteraction::KeyDown(int key, int keys) {
    // Escape is taken before the mode is looked at, so no mode can keep the key to itself.
    if (key == VK_ESCAPE) {
        Escape();
        return;
    }
    if (state.commandMode == 0) {
        // Keys that IdleKey does not use are offered to the modes, even though no mode is running.
        if (!IdleKey(key, keys) && modes_ != nullptr) {
            modes_->Key(key, keys);
        }
        return;
    }
    // In macro execution F1 shows the macro's own help, which the modes know.
    if (key == VK_F1 && state.commandMode != 145) {
        HelpRequest(state.commandMode);
        return;
    }
    if (modes_ != nullptr) {
        modes_->Key(key, keys);
    }
}

bool TInteraction::IdleKey(int key, int keys) {
    TDrawing& drawing = Drawing();
    if (keys & MK_CONTROL) {
        switch (key) {
            case 'A':
                // The loop ends at activeEnd, so withdrawn objects are not made visible.
                for (int i = 0; i <= drawing.activeEnd && i < drawing.Count(); ++i) {
                    drawing.At(i)->SetVisible(true);
                }
                return true;
            case 'C':
                // Redo returns false once nothing is left, so the empty loop brings back
                // everything that can be restored.
                while (drawing.Redo()) {
                }
                return true;
            case 'D':
                ShowFileInfo();
                return true;
            case 'P':
                drawing.DiscardWithdrawn();
                return true;
            case 'S':
                host_.Messages().Show(SystemResourcesText(ReadMemInfo()), systemResourcesCaption,
                                      MB_OK | MB_ICONINFORMATION);
                return true;
            case 'T':
                Command(kCmdDescription);
                return true;
            default:
                return false;
        }
    }
    switch (key) {
        case VK_F1:
            if (keys & MK_SHIFT) {
                // While helpMode is set, Command answers with help on the chosen command instead
                // of running it. EndMode clears it.
                state.helpMode = 2;
                host_.SetCursor(TCursorShape::HilfePfeil);
            } else {
                HelpRequest(kHelpIndex);
            }
            return true;
        case VK_F2:
            Command(kCmdSave);
            return true;
        case VK_F3:
        case 'W':
            Repeat();
            return true;
        case VK_F5:
        case 'U':
            host_.Repaint();
            return true;
        case VK_F6:
        case 'K':
            Command(kCmdZoomOut);
            return true;
        case VK_F7:
        case 'G':
            Command(kCmdZoomIn);
            return true;
        default:
            return false;
    }
}

void TInteraction::KeyUp(int key, int keys) {
    if (state.commandMode != 0 && modes_ != nullptr) {
        modes_->KeyUp(key, keys);
    }
}

void TInteraction::ShowFileInfo() {
    const std::string info =
        document_.fileInfo.empty() ? LoadText(kTextNoFileInfo) : document_.fileInfo;
    host_.Messages().Show(info, LoadText(kCaptionFileInfo), MB_OK | MB_ICONINFORMATION);
}

void TInteraction::HelpRequest(int context) {
    host_.ShowHelp(context, HELP_CONTEXT);
}

void TInteraction::Command(int command) {
    if (state.helpMode != 0) {
        HelpRequest(command);
        host_.ResetToolButton();
        return;
    }
    if (document_.Context().locusState == kLocusChosen) {
        // Any command before the recording drag ends the recording.
        EndMode();
    }
    switch (command) {
        case kCmdZoomIn:
            Zoom(true);
            return;
        case kCmdZoomOut:
            Zoom(false);
            return;
        case kModeMoveSheet:
            BeginMode(kModeMoveSheet, kPromptMoveSheet);
            host_.SetCursor(TCursorShape::Hand);
            return;
        case kCmdIgnored:
            return;
        default:
            break;
    }
    // Without modes, or when they do not accept the number, the user gets an error message and no
    // mode is changed here.
    if (modes_ == nullptr || !modes_->Command(command)) {
        UnknownCommand();
    }
}

void TInteraction::UnknownCommand() {
    MessageByNumber(host_.Messages(), kTextUnknownCommand, kCaptionLogicalError, MB_ICONSTOP);
}

void TInteraction::RunMacro(int index) {
    if (modes_ != nullptr) {
        modes_->RunMacro(index);
    }
}

void TInteraction::MacroHelp(int index) {
    if (modes_ != nullptr) {
        modes_->MacroHelp(index);
    }
}

void TInteraction::Zoom(bool in) {
    const double factor = Settings().zoomFactor;
    // A factor of 0 from a hand-edited settings file would collapse the drawing for good.
    if (!(factor > 0)) {
        return;
    }
    // Zooming out uses the reciprocal, so it undoes zooming in: a factor of 1.25 enlarges by 1.25
    // and shrinks by 0.8. The window's centre stays in place.
    Drawing().ZoomAbout(width_ * 0.5, height_ * 0.5, in ? factor : 1 / factor);
    host_.Repaint();
    host_.WatchedValuesChanged();
}

void TInteraction::BeginMode(int number, int prompt) {
    // A different running mode is cancelled before anything is set, because Escape ends in
    // EndMode, which would reset the new mode and prompt. Starting the same mode again skips this.
    if (state.commandMode != 0 && state.commandMode != number) {
        Escape();
    }
    // Taken after the Escape above, which may change the drawing; LastPainted uses it as the limit
    // in replay.
    stepStart = Drawing().activeEnd;
    state.commandMode = number;
    host_.ShowPrompt(prompt);
    hits.Clear();
}

void TInteraction::Repeat() {
    if (state.commandMode != 0) {
        return;
    }
    if (!IsRepeatableCommand(state.lastCommand)) {
        MessageByNumber(host_.Messages(), kTextCannotRepeat, kCaptionAttention, MB_ICONSTOP);
        return;
    }
    if (document_.Context().locusState == kLocusChosen) {
        // The mode is 0 here, so EndMode leaves lastCommand alone and the command can still be
        // repeated below.
        EndMode();
    }
    // The modes may re-enter the command directly; if they decline, it runs like a fresh command.
    if (modes_ != nullptr && modes_->Reenter(state.lastCommand)) {
        return;
    }
    Command(state.lastCommand);
}

void TInteraction::Escape() {
    if (state.commandMode == 0) {
        selection.Erase(document_.Context());
    } else if (state.commandMode != kModeMoveSheet && modes_ != nullptr) {
        modes_->Escape();
    }
    // Must be cleared before EndMode, which would otherwise post the cancelled command again.
    state.repeatCommand = false;
    EndMode();
}

void TInteraction::EndMode() {
    buttonDown = false;
    TDrawing& drawing = Drawing();
    // A text dragged when the mode is cut short must still leave its dragging state.
    drag_.Drop(drawing);
    drawing.HideTemporarilyShown();
    if (blinking) {
        drawing.StopBlink(host_.BlinkTimer());
        blinking = false;
    }
    host_.Invalidate(false);
    // Saved before the mode is reset below. Ending from mode 0 keeps the earlier command for
    // Repeat.
    if (state.commandMode > 0) {
        state.lastCommand = state.commandMode;
    }
    std::int16_t& locusState = document_.Context().locusState;
    // Tested before locusState is set to 0, since these two states are what calls for a return to
    // opaque drawing.
    if (locusState == kLocusChosen || locusState == kLocusRecording) {
        SetDrawMode(false);
    }
    locusState = 0;
    state.commandMode = 0;
    state.helpMode = 0;
    hits.Clear();
    host_.ShowPrompt(kPromptIdle);
    // The form page goes with the mode that has ended, so the toolbar returns to page 1; other
    // pages stay open.
    if (host_.ToolbarPage() == kFormPage) {
        host_.SetToolbarPage(1);
    }
    host_.SetCursor(TCursorShape::Arrow);
    host_.CaptureMouse(false);
    if (state.repeatCommand) {
        // Posted instead of called, so the command starts after the current event and finds this
        // clean-up finished. Its toolbar button is not released, as the command goes on.
        host_.PostCommand(state.lastCommand);
    } else {
        host_.ResetToolButton();
    }
}

void TInteraction::SetDrawMode(bool rubberBand) {
    TDisplaySettings& settings = Settings();
    TDC& screen = host_.Screen();
    if (rubberBand) {
        if (settings.drawMode == kOpaqueDrawing) {
            settings.drawMode = kRubberBandDrawing;
            // With this raster operation, drawing the same figure twice restores the pixels, so a
            // moving object can be erased by drawing it again. The mode is set before the repaint
            // so that the picture on the screen is already drawn this way.
            screen.SetROP2(R2_NOTXORPEN);
            host_.Repaint();
        }
        return;
    }
    if (settings.drawMode == kRubberBandDrawing) {
        settings.drawMode = kOpaqueDrawing;
        // The picture was drawn by exclusive-or, which leaves crossings white.
        host_.Invalidate(true);
    }
    // Runs even when the mode was opaque already; SetUp relies on this to prepare a new screen
    // context.
    document_.Context().ApplyDisplayMode(screen);
}

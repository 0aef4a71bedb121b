/*
 * Runs the text dialogs as short command modes: other mode windows are closed or the running mode
 * escaped, commandMode is set while the dialog is open, and EndMode follows whether or not the
 * user confirmed. Editing an existing box is the exception and leaves the mode alone. Dialog
 * rectangles are in screen coordinates while text boxes are stored relative to the window, so the
 * origin is added before a dialog and subtracted after it.
 */
#include "construct/text_commands.h"

#include <memory>
#include <string>

#include "construct/construct_modes.h"
#include "construct/dialogs.h"
#include "construct/host.h"
#include "construct/interaction.h"
#include "files/geo_document.h"
#include "model/drawing.h"
#include "model/text_box.h"
#include "platform/cp1252.h"
#include "platform/strings.h"
#include "settings/display_settings.h"

namespace {

constexpr int kCmdDescription = 92;
constexpr int kCmdTextBox = 90;
constexpr int kCmdCoordSystem = 241;
constexpr int kTextNewComment = 582;
constexpr int kTextEditComment = 587;
// The proposed box of a new text, from the window's top left corner.
constexpr TRect kNewBox{30, 60, 330, 210};

}  // namespace

void TTextCommands::ShowDescription() {
    TInteraction& core = modes_.Core();
    modes_.CloseModeWindows();
    core.state.commandMode = kCmdDescription;
    modes_.Dialogs().ShowConstructionText();
    core.EndMode();
}

void TTextCommands::InsertTextBox() {
    // Checked before any mode is touched, so that without room the running command goes on.
    if (!modes_.RoomFor(1)) {
        return;
    }
    TInteraction& core = modes_.Core();
    modes_.CloseModeWindows();
    core.state.commandMode = kCmdTextBox;
    const TPoint origin = modes_.Dialogs().ScreenOrigin();
    TRect rect{origin.x + kNewBox.left, origin.y + kNewBox.top, origin.x + kNewBox.right,
               origin.y + kNewBox.bottom};
    std::string buffer;
    // The dialog changes both rect and buffer, and the object is created only when it is
    // confirmed.
    if (modes_.Dialogs().EditComment(LoadText(kTextNewComment), rect, buffer, maxCommentLength)) {
        // With the origin at (200, 100) the proposal opens at (230, 160) to (530, 310); left
        // unmoved, it comes back as (30, 60) to (330, 210).
        const TRect box{rect.left - origin.x, rect.top - origin.y, rect.right - origin.x,
                        rect.bottom - origin.y};
        TDrawing& drawing = modes_.Drawing();
        drawing.Add(std::make_unique<TTextBox>(drawing, 0, box, buffer));
    }
    core.EndMode();
}

void TTextCommands::EditTextBox(std::int16_t number) {
    auto* box = dynamic_cast<TTextBox*>(modes_.Drawing().ObjectByNumber(number));
    if (box == nullptr) {
        return;
    }
    // The box is taken off the drawing while the dialog stands in its place.
    box->SetVisible(false);
    const TPoint origin = modes_.Dialogs().ScreenOrigin();
    const int left = origin.x + static_cast<int>(box->posX);
    const int top = origin.y + static_cast<int>(box->posY);
    TRect rect{left, top, left + box->boxWidth, top + box->boxHeight};
    // The text is cut to the length the dialog accepts; box->text itself changes only on
    // confirmation.
    std::string buffer = Utf8Left(box->text, maxCommentLength);
    if (modes_.Dialogs().EditComment(LoadText(kTextEditComment), rect, buffer, maxCommentLength)) {
        box->posX = rect.left - origin.x;
        box->posY = rect.top - origin.y;
        box->boxWidth = static_cast<std::int16_t>(rect.Width());
        box->boxHeight = static_cast<std::int16_t>(rect.Height());
        box->text = buffer;
        // Both the text and the width may have changed, so the lines are broken anew before the
        // box is shown.
        box->Wrap();
    }
    box->SetVisible(true);
}

void TTextCommands::EditCoordinateSystem() {
    TInteraction& core = modes_.Core();
    if (core.state.commandMode != 0) {
        // Escape leaves the running command first, since the mode is overwritten on the next line.
        core.Escape();
    }
    core.state.commandMode = kCmdCoordSystem;
    modes_.Dialogs().EditCoordinateSystem();
    modes_.Host().Invalidate(true);
    core.EndMode();
}

/*
 * Carries out the commands that change objects already in the drawing, reaching the drawing,
 * document and host through the modes object. Hiding, deleting and restyling take an object number
 * and do nothing when it finds no object. A confirmed deletion withdraws objects, while clearing,
 * undoing and undeleting first leave a running command mode through Escape. EndRestyle belongs
 * after the last Restyle, when replaced styles can be dropped.
 */
#include "construct/edit_commands.h"

#include "construct/construct_modes.h"
#include "construct/host.h"
#include "construct/interaction.h"
#include "files/geo_document.h"
#include "files/style_compaction.h"
#include "model/drawing.h"
#include "model/kinds.h"
#include "platform/messagebox.h"
#include "platform/strings.h"

namespace {

constexpr int kCaptionAttention = 528;
constexpr int kTextClearDrawing = 453;
constexpr int kTextDeleteMarked = 529;
constexpr int kTextDeleteCoordSystem = 569;
constexpr int kTextNothingToUndo = 572;
constexpr int kTextNothingToUndelete = 573;
constexpr int kCoordSystemObjects = 5;
constexpr int kLineFormGroup = 2;
constexpr int kPointFormGroup = 3;
constexpr int kColourGroup = 4;

bool IsCoordSystemKind(std::int16_t kind) {
    // A range test, so it relies on the coordinate system's kinds lying together between kOrigin
    // and kAxis.
    return kind >= kOrigin && kind <= kAxis;
}

}  // namespace

TDrawing& TEditCommands::Drawing() const {
    return modes_.Drawing();
}

void TEditCommands::HideOrShow(std::int16_t number) {
    TDrawing& drawing = Drawing();
    // Must come before IsShown is read below, or an object shown just for the moment would count
    // as visible.
    drawing.HideTemporarilyShown();
    TGeoObject* object = drawing.ObjectByNumber(number);
    if (object == nullptr) {
        return;
    }
    if (IsCoordSystemKind(object->kind) && drawing.Count() >= kCoordSystemObjects) {
        // The flag of the object at position 0 decides for the first three together, so they
        // cannot drift apart when one was hidden singly.
        const bool visible = !(drawing.At(0)->flags & OF_VISIBLE);
        for (int i = 0; i < 3; ++i) {
            drawing.At(i)->SetVisible(visible);
        }
        // Unit points that cannot be computed keep their flag through SetVisible.
        for (int i = 3; i < kCoordSystemObjects; ++i) {
            drawing.At(i)->SetVisible(false);
            drawing.At(i)->flags &= ~OF_VISIBLE;
        }
        return;
    }
    object->SetVisible(!object->IsShown());
}

void TEditCommands::Delete(std::int16_t number) {
    TDrawing& drawing = Drawing();
    TGeoObject* object = drawing.ObjectByNumber(number);
    if (object == nullptr) {
        return;
    }
    if (IsCoordSystemKind(object->kind)) {
        DeleteCoordinateSystem();
        return;
    }
    // Highlighting marks what the deletion would take along. A count of 2 or more means that
    // further objects are affected, and then the user is asked; a lone object goes without a
    // question.
    object->Highlight(true);
    bool go = true;
    if (drawing.CountHighlighted() >= 2) {
        go = MessageByNumber(modes_.Host().Messages(), kTextDeleteMarked, kCaptionAttention,
                             MB_YESNO | MB_ICONQUESTION) == IDYES;
        modes_.Host().Repaint();
        // The message box can take the button's release, and LeftDown ignores presses while this
        // flag is set.
        modes_.Core().buttonDown = false;
    }
    object->Unhighlight();
    if (go) {
        drawing.WithdrawWithDependants(number);
    }
}

void TEditCommands::DeleteCoordinateSystem() {
    TDrawing& drawing = Drawing();
    THost& host = modes_.Host();
    if (MessageByNumber(host.Messages(), kTextDeleteCoordSystem, kCaptionAttention,
                        MB_YESNO | MB_ICONQUESTION) == IDYES) {
        for (int i = 0; i < 3 && i < drawing.Count(); ++i) {
            drawing.At(i)->SetVisible(false);
        }
        // Points given by coordinates become base points, so they outlive the hidden axes. The
        // loop stops at activeEnd and leaves withdrawn points as they are.
        for (int i = 0; i <= drawing.activeEnd && i < drawing.Count(); ++i) {
            TGeoObject* object = drawing.At(i);
            if (object->kind == kCoordPoint) {
                drawing.ConvertToBasePoint(object->Number());
            }
        }
    }
    modes_.Core().buttonDown = false;
    host.Repaint();
}

void TEditCommands::Restyle(std::int16_t number) {
    TGeoObject* object = Drawing().ObjectByNumber(number);
    if (object == nullptr) {
        return;
    }
    THost& host = modes_.Host();
    const int s2 = host.ToolbarSelection(kLineFormGroup);
    const int s3 = host.ToolbarSelection(kPointFormGroup);
    const int s4 = host.ToolbarSelection(kColourGroup);
    // Selection 4 means a line of width 3 with style 0; selections 1 and 2 keep width 1 and give
    // styles 2 and 1.
    const int width = s2 == 4 ? 3 : 1;
    int lineStyle = 0;
    if (s2 == 1) {
        lineStyle = 2;
    } else if (s2 == 2) {
        lineStyle = 1;
    }
    // Erasing has to use the old style, so it comes before SetStyle, and drawing comes after it.
    object->Erase();
    // The button numbers are shifted to style values: s4 = 10 gives 1 and s3 = 6 gives 1.
    object->SetStyle(static_cast<std::int16_t>(s4 - 9), static_cast<std::int16_t>(width),
                     static_cast<std::int16_t>(lineStyle), static_cast<std::int16_t>(s3 - 5));
    object->Draw();
}

void TEditCommands::EndRestyle() {
    CompactStyles(Drawing(), modes_.Document().Styles());
}

void TEditCommands::ClearDrawing() {
    TInteraction& core = modes_.Core();
    if (core.state.commandMode != 0) {
        core.Escape();
    }
    TDrawing& drawing = Drawing();
    if (drawing.Count() <= kCoordSystemObjects) {
        return;
    }
    TGeoDocument& document = modes_.Document();
    // Positions 0 to 4 belong to the coordinate system, so an activeEnd of 5 is the first with
    // another active object. An unchanged document, or one with withdrawn objects alone beyond the
    // system, is cleared without a question.
    if (document.Changed() && drawing.activeEnd >= kCoordSystemObjects &&
        MessageByNumber(modes_.Host().Messages(), kTextClearDrawing, kCaptionAttention,
                        MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return;
    }
    drawing.Clear();
    CompactStyles(drawing, document.Styles());
    modes_.Host().Repaint();
}

void TEditCommands::UndoStep() {
    TInteraction& core = modes_.Core();
    if (core.state.commandMode != 0) {
        core.Escape();
    }
    if (!Drawing().Undo()) {
        MessageByNumber(modes_.Host().Messages(), kTextNothingToUndo, kCaptionAttention,
                        MB_ICONINFORMATION);
    }
    // Runs after a failed undo too, so the toolbar button is released and the idle prompt returns
    // either way.
    core.EndMode();
}

void TEditCommands::Undelete() {
    TInteraction& core = modes_.Core();
    if (core.state.commandMode != 0) {
        core.Escape();
    }
    if (!Drawing().Redo()) {
        MessageByNumber(modes_.Host().Messages(), kTextNothingToUndelete, kCaptionAttention,
                        MB_ICONINFORMATION);
    }
    core.EndMode();
}

/*
 * Carries out what the macro commands ask of the user by passing each request to the main window,
 * its drawing window or a modal dialog. The dialogs receive the mode that is running at the moment
 * of the call, and their IDOK is turned into a bool or an optional.
 */
#include "app/qt_macro_host.h"

#include "app/draw_window.h"
#include "app/main_window.h"
#include "files/geo_document.h"
#include "model/drawing.h"
#include "platform/messagebox.h"
#include "ui/file_dialog.h"
#include "ui/macro_choice_dialog.h"
#include "ui/macro_help_dialog.h"
#include "ui/macro_texts_dialog.h"

int TQtMacroHost::Mode() const {
    return window_.DrawWindow().Core().state.commandMode;
}

TMessageBox& TQtMacroHost::Messages() {
    return window_.Messages();
}

std::optional<std::string> TQtMacroHost::AskFileName(const std::string& caption,
                                                     const std::string& pattern,
                                                     const std::string& proposal, bool forSave) {
    // The dialog edits a copy of the proposal. Cancelling gives nullopt, which a caller can tell
    // apart from any name, even an empty one.
    std::string name = proposal;
    if (RunFileDialog(window_.DialogEnv(), Mode(), &window_, caption, name, pattern, forSave) !=
        IDOK) {
        return std::nullopt;
    }
    return name;
}

int TQtMacroHost::ChooseMacroDialog(const std::vector<std::string>& names) {
    return RunMacroChoiceDialog(window_.DialogEnv(), Mode(), &window_, names);
}

bool TQtMacroHost::EditMacroTexts(TMacro& macro) {
    return RunMacroTextsDialog(window_.DialogEnv(), Mode(), &window_, macro) == IDOK;
}

void TQtMacroHost::ShowMacroHelp(const std::string& title, const std::string& text) {
    RunMacroHelpDialog(window_.DialogEnv(), Mode(), &window_, title, text);
}

void TQtMacroHost::ShowReady(const std::string& caption) {
    window_.DrawWindow().Dialogs().ShowReady(caption);
}

void TQtMacroHost::HideReady() {
    window_.DrawWindow().Dialogs().HideReady();
}

// Leaves the drawing window without traces of picking: blinking is stopped only if it is running,
// and the arrow cursor returns in either case.
void TQtMacroHost::EndPicking() {
    TDrawWindow& view = window_.DrawWindow();
    TInteraction& core = view.Core();
    if (core.blinking) {
        view.Document().Drawing().StopBlink(view.BlinkTimer());
        // Cleared together with the stop, so a second call does not stop the blinking twice.
        core.blinking = false;
    }
    view.SetShape(TCursorShape::Arrow);
}

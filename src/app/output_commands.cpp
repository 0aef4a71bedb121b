/*
 * Runs the three output commands by handing the drawing, the printer state and the main window's
 * services to the print and export functions. Command filters the number, lets the window deal
 * with it first, then calls one private method and resets the tool button. The options and print
 * paths each build a TPrintEnv that refers to the one printer and selection held here, so a choice
 * made in the options is still there when printing; copying needs only the clipboard and the
 * message boxes.
 */
#include "app/output_commands.h"

#include "app/draw_window.h"
#include "app/main_window.h"
#include "files/export_rect.h"
#include "files/geo_document.h"
#include "platform/messagebox.h"
#include "platform/strings.h"
#include "print/drawing_export.h"
#include "print/print_commands.h"
#include "ui/file_dialog.h"
#include "ui/status_bar.h"

namespace {

constexpr int kCmdPrinterOptions = 105;
constexpr int kCmdPrint = 106;
constexpr int kCmdCopy = 201;
constexpr int kPrintFollows = 903;
constexpr int kPromptField = 1;
constexpr int kTextPdfCaption = 1731;

}  // namespace

bool TOutputCommands::Command(int command) {
    if (command != kCmdPrinterOptions && command != kCmdPrint && command != kCmdCopy) {
        return false;
    }
    // True means the window has already dealt with the command, so neither the action nor the
    // button reset follows.
    if (window_.HelpOrEndMode(command)) {
        return true;
    }
    switch (command) {
        case kCmdPrinterOptions:
            PrinterOptions();
            break;
        case kCmdPrint:
            Print();
            break;
        default:
            Copy();
            break;
    }
    window_.ResetToolButton();
    return true;
}

TPrintEnv TOutputCommands::Env() {
    TMainWindow* window = &window_;
    return TPrintEnv{
        printer_,
        selection_,
        window_.Messages(),
        window_.DialogEnv(),
        &window_,
        [window](const std::string& text) { window->StatusBar().SetFieldText(kPromptField, text); },
        [window](std::string& path) {
            return RunFileDialog(window->DialogEnv(), kCmdPrint, window, LoadText(kTextPdfCaption),
                                 path, "*.PDF", true) == IDOK;
        }};
}

void TOutputCommands::PrinterOptions() {
    TInteractionState& state = window_.DrawWindow().Core().state;
    // The drawing window reports 105 as its running mode while the options are open; it is back at
    // 0 before Print can follow.
    state.commandMode = kCmdPrinterOptions;
    TPrintEnv env = Env();
    const int answer =
        PrinterOptionsCommand(env, window_.Settings(), window_.DrawWindow().Document().Drawing());
    state.commandMode = 0;
    if (answer == kPrintFollows) {
        Print();
    }
}

void TOutputCommands::Print() {
    TGeoDocument& document = window_.DrawWindow().Document();
    TPrintEnv env = Env();
    PrintCommand(env, document.Drawing(), document.geoFileName, document.untitled);
    window_.ShowPrompt(0);
}

void TOutputCommands::Copy() {
    TDrawWindow& view = window_.DrawWindow();
    const TSelectionRect& selection = view.Core().selection;
    const TFixedSelection fixed{selection.Anchor(), selection.Corner()};
    // Only a selection in the fixed state limits the copy; otherwise ExportRect gets a null
    // pointer and the view's size.
    const bool isFixed = selection.State() == TSelectionRect::kFixed;
    CopyDrawingToClipboard(view.Document().Drawing(), view.Image(),
                           ExportRect(isFixed ? &fixed : nullptr, {view.width(), view.height()}),
                           clipboard_, window_.Messages());
}

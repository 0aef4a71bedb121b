/*
 * Runs the two settings commands as short modes of the drawing window: the command number is set
 * as the mode, the dialog runs, and EndMode closes the mode. The options act on the open drawing
 * at once, while the menu profile is passed on to the menu and the toolbar.
 */
#include "app/settings_commands.h"

#include "app/draw_window.h"
#include "app/main_menu.h"
#include "app/main_window.h"
#include "files/geo_document.h"
#include "model/drawing.h"
#include "model/kinds.h"
#include "platform/help.h"
#include "platform/messagebox.h"
#include "settings/menu_profile_choice.h"
#include "ui/menu_profile_dialog.h"
#include "ui/options_dialog.h"

namespace {

constexpr int kCmdMenuProfile = 91;
constexpr int kCmdOptions = 231;

}  // namespace

bool TSettingsCommands::Command(int command) {
    if (command != kCmdOptions && command != kCmdMenuProfile) {
        return false;
    }
    if (window_.HelpOrEndMode(command)) {
        return true;
    }
    TInteraction& core = window_.DrawWindow().Core();
    // Set before the dialog opens, so the drawing window names this command as the running one
    // until EndMode.
    core.state.commandMode = command;
    if (command == kCmdOptions) {
        Options();
    } else {
        MenuProfile();
    }
    core.EndMode();
    return true;
}

void TSettingsCommands::Options() {
    RunOptionsDialog(window_.DialogEnv(), &window_, window_.Files().iniPath, window_.Settings());
    TDrawWindow& view = window_.DrawWindow();
    view.Core().SetDrawMode(false);
    // A changed arc radius or orientation reaches every measured angle.
    TDrawing& drawing = view.Document().Drawing();
    for (int i = 0; i < drawing.Count(); ++i) {
        TGeoObject* measure = drawing.At(i);
        // Objects of other kinds give null and are skipped, as is a measure without a parent.
        TGeoObject* angle = measure->kind == kAngleMeasure ? measure->Parent(0) : nullptr;
        if (angle != nullptr) {
            // The angle comes first, because its dependants are computed from it.
            angle->Recompute();
            drawing.RecomputeDependants(angle->Number());
        }
    }
    view.RepaintNow();
}

void TSettingsCommands::MenuProfile() {
    const std::string& iniPath = window_.Files().iniPath;
    TDisplaySettings& settings = window_.Settings();
    TMainWindow* window = &window_;
    ChooseMenuProfile(
        iniPath, settings,
        [window, &iniPath, &settings] {
            // Only IDOK counts as a choice; the dialog works on the same settings object that
            // ChooseMenuProfile receives.
            return RunMenuProfileDialog(window->DialogEnv(), window, iniPath, settings) == IDOK;
        },
        window_.Menu(), toolbar_);
}

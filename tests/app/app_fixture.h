/*
 * Runs the real main window with its surroundings replaced by objects that a test can fill
 * beforehand and read afterwards. The constructor writes the settings file, and Start hands the
 * members to a new window by pointer and shows it. Until Start has run there is no window, so
 * Draw, Core and UseModes must come after it. UseModes then swaps the window's own command modes
 * for the recording ones.
 */
#pragma once
// A main window on a settings file of a fresh installation in a temporary directory, with
// queued message box answers, a recording help, the title page left out and modes that record
// the commands reaching the drawing window.

#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/draw_window.h"
#include "app/main_window.h"
#include "construct/command_modes.h"
#include "files/geo_document.h"
#include "files/geo_format.h"
#include "macros/macro_list.h"
#include "platform/help.h"
#include "platform/messagebox.h"
#include "settings/display_settings.h"
#include "settings/ini_upgrade.h"
#include "settings/startup_files.h"

struct TRecordedBox {
    std::string text;
    std::string caption;
    unsigned type;
};

// Each box is recorded before it is answered. Answers are used up in order, then OK is returned:
// with only IDCANCEL queued, the first box is cancelled and the second confirmed.
class TQueuedMessages : public TMessageBox {
  public:
    int Show(const std::string& text, const std::string& caption, unsigned type) override {
        boxes.push_back({text, caption, type});
        if (answers.empty()) {
            return IDOK;
        }
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void Beep() override {}
    std::vector<TRecordedBox> boxes;
    std::deque<int> answers;
};

class TRecordingHelp : public THelp {
  public:
    bool ShowTopic(int context) override {
        // Recorded even when available is false, so a test can check which topic was asked for
        // while the help fails.
        topics.push_back(context);
        return available;
    }
    bool ShowContents() override { return ShowTopic(161); }
    bool ShowHelpOnHelp() override { return ShowTopic(0); }
    bool Quit() override { return true; }
    std::vector<int> topics;
    bool available = true;
};

class TRecordingModes : public TCommandModes {
  public:
    bool Command(int command) override {
        commands.push_back(command);
        // Reports each command as handled, whatever its number.
        return true;
    }
    void RunMacro(int index) override { macrosRun.push_back(index); }
    void MacroHelp(int index) override { macroHelps.push_back(index); }
    void Press(const TMouseEvent&) override {}
    void Move(const TMouseEvent&) override {}
    void Release(const TMouseEvent&) override {}
    void DoubleClick(const TMouseEvent&, bool) override {}
    void Key(int, int) override {}
    void KeyUp(int, int) override {}
    int PickCategory() const override { return 29; }
    void Escape() override { ++escapes; }
    std::vector<int> commands;
    std::vector<int> macrosRun;
    std::vector<int> macroHelps;
    int escapes = 0;
};

class TTempDir {
  public:
    TTempDir() {
        // The process number separates test programs running at the same time, the counter
        // separates fixtures within one program.
        static int serial = 0;
        path = std::filesystem::temp_directory_path() /
               ("orthex_app_test_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        std::filesystem::create_directories(path);
    }
    ~TTempDir() { std::filesystem::remove_all(path); }
    std::string File(const std::string& name) const { return (path / name).string(); }
    std::filesystem::path path;
};

struct TAppFixture {
    // Declared first and so destroyed last: the directory is removed only after the window and the
    // document are gone.
    TTempDir dir;
    TDisplaySettings settings;
    TGeoDocument document{settings};
    TQueuedMessages messages;
    TRecordingHelp help;
    TRecordingModes modes;
    TMacroList macroList;
    // Declared last, so it is destroyed before the members it points to.
    std::unique_ptr<TMainWindow> window;

    TAppFixture() {
        // A static initialiser runs once per process, while the fixture is built anew for each
        // test. The stream types are thus registered a single time.
        static const bool registered = [] {
            RegisterGeoStreamTypes();
            return true;
        }();
        (void)registered;
        WriteFreshIni(dir.File("ORTHEX.INI"));
    }

    TMainWindow& Start(std::vector<std::string> params = {}, QSize screen = {1024, 768}) {
        TMainWindowEnv env;
        env.settings = &settings;
        env.document = &document;
        env.files.ok = true;
        env.files.programPath = dir.File("ORTHEX");
        env.files.helpPath = dir.File("ORTHEX.HLP");
        env.files.iniPath = dir.File("ORTHEX.INI");
        env.params = std::move(params);
        env.screen = screen;
        env.messages = &messages;
        env.help = &help;
        env.macroList = &macroList;
        env.titlePage = false;
        // On a second Start the new window is built before the old one is freed.
        window = std::make_unique<TMainWindow>(std::move(env));
        window->SetUp();
        window->show();
        // Handles the events that showing the window has queued, before the test sends its own.
        QApplication::processEvents();
        return *window;
    }
    TDrawWindow& Draw() { return window->DrawWindow(); }
    TInteraction& Core() { return Draw().Core(); }
    // The fixture keeps ownership of modes; the core only gets the address.
    void UseModes() { Core().SetModes(&modes); }
};

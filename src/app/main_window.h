#pragma once
// The program's frame window: the menu, the toolbar at the top, the drawing window in the
// middle and the status bar at the bottom. It keeps the title in step with the GEO file, shows
// prompts, turns toolbar clicks into commands, carries out a few commands itself and passes
// every other command and key press on to the drawing window.

#include <QAction>
#include <QMainWindow>
#include <QSize>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/app_host.h"
#include "app/app_modes.h"
#include "app/file_commands.h"
#include "app/output_commands.h"
#include "app/qt_macro_host.h"
#include "app/settings_commands.h"
#include "settings/startup_files.h"
#include "styles/text_output.h"
#include "ui/dialog_base.h"

class TDrawWindow;
class TGeoDocument;
class THelp;
class TMacroFileAccess;
class TMacroList;
class TMainMenu;
class TMacroModes;
class TMessageBox;
class TReadyDialog;
class TStatusBar;
class TTitlePage;
class TToolBar;
class TToolBarProfile;
struct TDisplaySettings;

// What the main window is started with.
struct TMainWindowEnv {
    TDisplaySettings* settings = nullptr;
    TGeoDocument* document = nullptr;
    TStartupFiles files;
    // The command line after the program path.
    std::vector<std::string> params;
    // Empty: the primary screen's size.
    QSize screen;
    // Null: Qt message boxes.
    TMessageBox* messages = nullptr;
    // Null: the program's own help viewer on the help file.
    THelp* help = nullptr;
    // Null: no macro files to load or save.
    TMacroFileAccess* macros = nullptr;
    // Null: no macro commands; otherwise their menu entries follow the list.
    TMacroList* macroList = nullptr;
    // Whether the set-up opens the title page.
    bool titlePage = true;
    // The program file that the first idle tasks check; empty: no check.
    std::string checkedProgram;
};

class TMainWindow : public QMainWindow {
    Q_OBJECT

  public:
    static constexpr int kBlinkInterval = 150;

    explicit TMainWindow(TMainWindowEnv env);
    ~TMainWindow() override;

    // Once the window exists: title, status bar, focus, menu profile, the title page. False
    // with the text of a fatal failure in FailureText().
    bool SetUp();
    int FailureText() const { return failureText_; }

    // A command from the menu, a toolbar button or the program.
    void Command(int command);
    // A help request: context and help command (HELP_CONTEXT …).
    void Help(int context, unsigned command);
    // The first step of every command that opens a window of its own: in help mode the
    // command's topic instead (true: nothing more to do), otherwise a running mode ends.
    bool HelpOrEndMode(int command);
    void ShowPrompt(int prompt);
    void SetTitle(const std::string& fileName);
    // OKAY_FERTIG, made hidden at start; the drawing window's dialogs show and hide it.
    TReadyDialog* Ready() const { return ready_; }
    // Releases the toolbar button of the last command.
    void ResetToolButton();
    // During macro execution the prompt asks for the next start object: its number among the
    // start objects and its pick category.
    void SetStartObjectSource(std::function<std::pair<int, int>()> source);

    TDrawWindow& DrawWindow() { return *drawWindow_; }
    TStatusBar& StatusBar() { return *statusBar_; }
    TOutputCommands& Output() { return outputCommands_; }
    TToolBar& ToolBar() { return *toolBar_; }
    TMainMenu& Menu() { return *menu_; }
    TMessageBox& Messages() { return *messages_; }
    TDisplaySettings& Settings() { return *env_.settings; }
    const TStartupFiles& Files() const { return env_.files; }
    TTextOutput& TextOutput() { return textOutput_; }
    // What every dialog of the program gets: the message boxes and F1 to this window's help.
    TDialogEnv DialogEnv();
    int CoordFieldWidth() const { return coordFieldWidth_; }
    std::uint32_t LastToolButton() const { return lastToolButton_; }
    bool FirstStart() const { return firstStart_; }
    // The title page while it is open, else null.
    TTitlePage* TitlePage() const { return titlePage_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Layout();
    void FirstIdle();
    void ShowAbout();
    bool OwnCommand(int command);
    void ToolPressed(int flags, int button, int page);
    void ToolReleased(int flags, int button, int page);
    void ToolRightClicked();
    void ToolTabClicked(int page);
    void StartHelpCursor();
    bool CanClose();
    // The Makro pop-up's items behind its separator, one per macro.
    void RebuildMacroItems();
    // The commands that the drawing window leaves to the program's windows.
    bool AppCommand(int command);
    // UM_READY from OKAY_FERTIG.
    void ReadyPressed();

    TMainWindowEnv env_;
    TAppHost host_;
    std::unique_ptr<TMessageBox> ownMessages_;
    TMessageBox* messages_;
    THelp* help_;
    TTextOutput textOutput_;
    QWidget* client_;
    TStatusBar* statusBar_;
    TToolBar* toolBar_;
    TDrawWindow* drawWindow_;
    std::unique_ptr<TMainMenu> menu_;
    std::unique_ptr<TToolBarProfile> toolBarProfile_;
    std::function<std::pair<int, int>()> startObjectSource_;
    std::vector<QAction*> macroItems_;
    TFileCommands fileCommands_{*this};
    TOutputCommands outputCommands_{*this};
    std::unique_ptr<TSettingsCommands> settingsCommands_;
    TQtMacroHost macroHost_{*this};
    std::unique_ptr<TMacroFileAccess> macroFiles_;
    std::unique_ptr<TMacroModes> macroModes_;
    std::unique_ptr<TAppModes> appModes_;
    TReadyDialog* ready_ = nullptr;
    TTitlePage* titlePage_ = nullptr;
    bool firstStart_ = true;
    int coordFieldWidth_ = 0;
    int failureText_ = 0;
    std::uint32_t lastToolButton_ = 0;
    // The last press on the toolbar went down on a button.
    bool pressOnButton_ = false;
};

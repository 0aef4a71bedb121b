/*
 * Wires the program together and routes its input. Commands from menu items, dialogs and the
 * toolbar go first to the few this window carries out itself, then to macros, then to the drawing
 * window's core, which reaches the file, output and settings commands through a chain of mode
 * objects; most toolbar buttons go straight to the core. The core's commandMode and helpMode are
 * shared by nearly every handler: with helpMode set, a command asks for its topic instead of
 * running. Construction comes first, then SetUp, and the start-up tasks wait until the event loop
 * runs.
 */
#include "app/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include "app/draw_window.h"
#include "app/fatal_exit.h"
#include "app/help_key_hook.h"
#include "app/help_viewer.h"
#include "app/main_menu.h"
#include "app/main_menu_table.h"
#include "app/program_check.h"
#include "app/title_page.h"
#include "app/window_title.h"
#include "construct/macro_modes.h"
#include "construct/prompt_text.h"
#include "files/geo_document.h"
#include "macros/macro_file_access.h"
#include "macros/macro_list.h"
#include "macros/start_object_prompt.h"
#include "model/drawing.h"
#include "platform/help.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/qt/qt_message_box.h"
#include "platform/strings.h"
#include "settings/command_line.h"
#include "settings/display_settings.h"
#include "settings/ini_upgrade.h"
#include "settings/macro_file_list.h"
#include "settings/menu_profiles.h"
#include "settings/profile_toolbar.h"
#include "settings/settings_file.h"
#include "settings/toolbar_commands.h"
#include "ui/pictures.h"
#include "ui/ready_dialog.h"
#include "ui/status_bar.h"
#include "ui/tool_bar.h"

// The menu profiles hide toolbar buttons through the toolbar's mask request.
class TToolBarProfile : public TProfileToolbar {
  public:
    explicit TToolBarProfile(TToolBar& bar) : bar_(bar) {}
    void SetMask(int page, std::uint32_t mask) override { bar_.SetMask(page, mask); }

  private:
    TToolBar& bar_;
};

namespace {

// The numbers match the menu table, except 95 and 240, which have no menu item.
constexpr int kCmdSave = 103;
constexpr int kCmdPrinterOptions = 105;
constexpr int kCmdEnd = 107;
constexpr int kCmdEditDrawing = 119;
constexpr int kCmdTermInput = 157;
constexpr int kCmdHelpCursor = 162;
constexpr int kCmdHelpOnHelp = 163;
constexpr int kCmdAbout = 169;
constexpr int kCmdRedraw = 95;
constexpr int kCmdTermsConfirmed = 240;
constexpr int kFormPage = 3;
constexpr int kFormHelpButton = 17;
constexpr int kTitleDelayMs = 4000;
constexpr int kPromptField = 1;
constexpr int kCoordField = 2;
constexpr int kCoordFieldMargin = 12;
constexpr int kCoordFieldMinX = 30;
constexpr int kCaptionAttention = 528;
constexpr int kTextHelpFailed = 459;
constexpr int kCaptionHelpFailed = 451;
constexpr int kTextUnsaved = 461;
constexpr int kTextTextOutputFailed = 730;
constexpr int kTextProgramAltered = 750;
// A drawing with no more objects than this counts as empty when the window closes.
constexpr int kCoordinateSystemObjects = 5;
// Measured in SetUp to fix the width of the coordinate field, so the field does not move as the
// numbers change.
constexpr char kCoordSample[] = " x: -888.8 y: -888.8 ";

}  // namespace

// The order matters: the menu needs the message boxes and help in place, the modes need the
// drawing window, and the settings are loaded last, after the widgets that react to them exist.
TMainWindow::TMainWindow(TMainWindowEnv env)
    : env_(std::move(env)), host_(*this), textOutput_(*env_.settings) {
    setObjectName("OrthexWindow");
    setWindowTitle(QString::fromStdString(WindowTitle("")));
    setWindowIcon(ProgramIcon());
    if (env_.messages != nullptr) {
        messages_ = env_.messages;
    } else {
        ownMessages_ = std::make_unique<TQtMessageBox>(this);
        messages_ = ownMessages_.get();
    }
    help_ = env_.help != nullptr ? env_.help : new THelpViewer(env_.files.helpPath, this);
    // drawWindow_ is not set yet at this point; the lambda reads it when F1 is pressed, not now.
    new THelpKeyHook([this] { Help(drawWindow_->Core().state.commandMode, HELP_CONTEXT); }, this);

    QSize screen = env_.screen;
    if (screen.isEmpty() && QGuiApplication::primaryScreen() != nullptr) {
        screen = QGuiApplication::primaryScreen()->size();
    }
    // Leaves 30 pixels free on each side: a screen of 1920 by 1080 gives a window of 1860 by 1020.
    setGeometry(30, 30, screen.width() - 60, screen.height() - 60);

    menu_ = std::make_unique<TMainMenu>(*menuBar(), [this](int command) { Command(command); });
    for (int i = 0; i < static_cast<int>(MainMenuTable().size()); ++i) {
        menu_->Popup(i)->installEventFilter(this);
    }
    client_ = new QWidget(this);
    setCentralWidget(client_);
    client_->installEventFilter(this);

    // Read from the settings below; until then the read-out counts as not shown.
    env_.settings->coordSystemVisible = false;
    statusBar_ = new TStatusBar(client_);
    toolBar_ = new TToolBar(client_, screen.width());
    drawWindow_ = new TDrawWindow(client_, host_, *env_.document);
    // The zero timer runs the command from the event loop, after the dialog's own handler has
    // returned, so a command may close or change that dialog.
    drawWindow_->Dialogs().SetCommandSink([this](int command) {
        QTimer::singleShot(0, this, [this, command] { Command(command); });
    });
    // The mode objects wrap one another: the drawing window's modes innermost, the macro modes
    // around them when there is a macro list, the program's commands outermost. The core is given
    // the outermost one.
    TCommandModes* modes = &drawWindow_->Modes();
    if (env_.macroList != nullptr) {
        macroModes_ = std::make_unique<TMacroModes>(drawWindow_->Modes(), drawWindow_->Core(),
                                                    host_, *env_.document, drawWindow_->Dialogs(),
                                                    *env_.macroList, macroHost_);
        modes = macroModes_.get();
        startObjectSource_ = [this] { return macroModes_->NextStartObject(); };
        // With a macro list but no file access supplied, the window makes its own, so the later
        // null checks on env_.macros also pass in this case.
        if (env_.macros == nullptr) {
            macroFiles_ = std::make_unique<TMacroListFiles>(*env_.macroList, macroHost_);
            env_.macros = macroFiles_.get();
        }
    }
    appModes_ =
        std::make_unique<TAppModes>(*modes, [this](int command) { return AppCommand(command); });
    drawWindow_->Core().SetModes(appModes_.get());
    toolBarProfile_ = std::make_unique<TToolBarProfile>(*toolBar_);
    settingsCommands_ = std::make_unique<TSettingsCommands>(*this, *toolBarProfile_);
    TDialogEnv readyEnv = DialogEnv();
    // F1 in OKAY_FERTIG: the topic of the mode it serves.
    readyEnv.help = [this](int) { Help(drawWindow_->Core().state.commandMode, HELP_CONTEXT); };
    ready_ = new TReadyDialog(readyEnv, 0, this, [this](int) { ReadyPressed(); });
    connect(toolBar_, &TToolBar::Pressed, this, &TMainWindow::ToolPressed);
    connect(toolBar_, &TToolBar::Released, this, &TMainWindow::ToolReleased);
    connect(toolBar_, &TToolBar::RightClicked, this, [this] { ToolRightClicked(); });
    connect(toolBar_, &TToolBar::TabClicked, this, &TMainWindow::ToolTabClicked);

    if (env_.macroList != nullptr) {
        env_.macroList->SetMenuChanged([this] { RebuildMacroItems(); });
        RebuildMacroItems();
    }

    LoadSettings(env_.files.iniPath, "USER", *env_.settings);
    // Must follow LoadSettings, since the profile number just loaded is passed in along with the
    // command line.
    env_.settings->profileNumber = static_cast<std::int16_t>(
        ProfileFromCommandLine(env_.files.iniPath, env_.params, env_.settings->profileNumber));
    const TCommandLine line = ParseCommandLine(env_.params);
    if (line.loadAtStart) {
        drawWindow_->LoadAtStart(line.geoFileName);
    } else {
        env_.document->geoFileName = line.geoFileName;
    }
}

// Members such as appModes_ are destroyed before the base class deletes the child widgets. The
// core therefore gets back the drawing window's own modes first, or it would hold a dangling
// pointer while the drawing window is torn down. The macro list's callback captures this window
// and has to go for the same reason.
TMainWindow::~TMainWindow() {
    drawWindow_->Core().SetModes(&drawWindow_->Modes());
    if (env_.macroList != nullptr) {
        env_.macroList->SetMenuChanged(nullptr);
    }
    help_->Quit();
    // The drawing outlives the window.
    if (env_.document->Context().textOutput == &textOutput_) {
        env_.document->Context().textOutput = nullptr;
    }
}

// Call once, after construction and before relying on text output. The first Layout gives the
// child windows their sizes; the second is needed because the width of the coordinate field is
// known only after the text has been measured. On false, neither the profile nor the start-up
// tasks have been set going.
bool TMainWindow::SetUp() {
    // Without this the client area may not have its final size yet when Layout reads it.
    if (QLayout* frame = layout()) {
        frame->activate();
    }
    Layout();
    drawWindow_->SetUp();
    SetTitle(env_.document->untitled ? std::string() : env_.document->geoFileName);
    coordFieldWidth_ = statusBar_->TextWidth(kCoordSample);
    statusBar_->SetFieldStart(kPromptField, 1);
    ShowPrompt(0);
    Layout();
    setFocus();
    textOutput_.Setup(drawWindow_->Screen());
    if (!textOutput_.Ready()) {
        failureText_ = kTextTextOutputFailed;
        return false;
    }
    env_.document->Context().textOutput = &textOutput_;
    host_.SetCursor(TCursorShape::Arrow);
    ApplyProfile(env_.files.iniPath, 0, env_.settings->profileNumber, *menu_, *toolBarProfile_);
    if (env_.titlePage) {
        // With a title page, the start-up tasks are queued by ShowAbout instead, so that they run
        // while the page is open.
        QTimer::singleShot(0, this, [this] { Command(kCmdAbout); });
    } else {
        QTimer::singleShot(0, this, [this] { FirstIdle(); });
    }
    return true;
}

void TMainWindow::Layout() {
    drawWindow_->Place(client_->width(), client_->height(), toolBar_->BarHeight(),
                       statusBar_->GetHeight());
    drawWindow_->Dialogs().PlaceTermValues(frameGeometry(),
                                           style()->pixelMetric(QStyle::PM_TitleBarHeight));
    if (env_.settings->coordSystemVisible) {
        // The coordinate field sits at the right edge. With a bar of 800 and a field of 150, x is
        // 800 - 150 - 12 = 638. With a bar of 190 it would be 28, not above 30, so the field keeps
        // its former start.
        const int x = statusBar_->GetWidth() - coordFieldWidth_ - kCoordFieldMargin;
        if (x > kCoordFieldMinX) {
            statusBar_->SetFieldStart(kCoordField, x);
        }
    }
}

void TMainWindow::FirstIdle() {
    if (!firstStart_) {
        return;
    }
    // Cleared before the work begins, because the messages below can let further events in, and a
    // second queued call must then find nothing to do.
    firstStart_ = false;
    UpgradeIni(env_.files.iniPath, *env_.settings, *messages_);
    // An altered program ends here with exit code 1: no macros are loaded and the title page is
    // never made ready.
    if (!env_.checkedProgram.empty() &&
        CheckProgramFile(env_.checkedProgram) == TProgramCheck::Altered) {
        FatalAppExit(LoadText(kTextProgramAltered));
        QCoreApplication::exit(1);
        return;
    }
    if (env_.macros != nullptr) {
        LoadMacroFileList(env_.files.iniPath, *env_.macros, *messages_);
    }
    if (titlePage_ != nullptr) {
        titlePage_->MakeReady();
    }
}

TDialogEnv TMainWindow::DialogEnv() {
    TDialogEnv env;
    env.messages = messages_;
    env.help = [this](int context) { Help(context, HELP_CONTEXT); };
    return env;
}

// The page lives on the stack and Execute returns once it is closed, so titlePage_ is valid just
// for that time. The delay of 4000 ms applies only while the start-up tasks are still pending;
// opened later from the menu, the page gets 0.
void TMainWindow::ShowAbout() {
    TInteraction& core = drawWindow_->Core();
    if (core.state.commandMode != 0) {
        core.Escape();
    }
    TTitlePage page(DialogEnv(), this, firstStart_ ? kTitleDelayMs : 0);
    titlePage_ = &page;
    if (firstStart_) {
        // The first idle moment comes once the title page's loop runs.
        QTimer::singleShot(0, this, [this] { FirstIdle(); });
    }
    page.Execute();
    titlePage_ = nullptr;
}

void TMainWindow::SetTitle(const std::string& fileName) {
    setWindowTitle(QString::fromStdString(WindowTitle(fileName)));
}

// In mode 145 with a source set, the prompt number is ignored and the text is built from the next
// start object.
void TMainWindow::ShowPrompt(int prompt) {
    std::string text;
    if (drawWindow_->Core().state.commandMode == 145 && startObjectSource_) {
        const auto [k, category] = startObjectSource_();
        text = StartObjectPrompt(k, category);
    } else {
        text = PromptText(prompt);
    }
    statusBar_->SetFieldText(kPromptField, text);
}

void TMainWindow::SetStartObjectSource(std::function<std::pair<int, int>()> source) {
    startObjectSource_ = std::move(source);
}

// Tries this window's commands, then the macro numbers, then the core. A macro chosen in help mode
// shows its help and is not run; the Escape afterwards ends the help request.
void TMainWindow::Command(int command) {
    if (OwnCommand(command)) {
        return;
    }
    TInteraction& core = drawWindow_->Core();
    const int macro = env_.macroList != nullptr ? env_.macroList->FindMacroByNumber(command) : -1;
    if (macro < 0) {
        core.Command(command);
    } else if (core.state.helpMode != 0) {
        core.MacroHelp(macro);
        core.Escape();
    } else {
        core.RunMacro(macro);
    }
}

// The macro modes are asked first; when they report the press as not theirs, it goes to the
// drawing window's modes.
void TMainWindow::ReadyPressed() {
    if (macroModes_ == nullptr || !macroModes_->Ready()) {
        drawWindow_->Modes().Ready();
    }
}

// Stops at the first group that accepts the command; false means none of the three did.
bool TMainWindow::AppCommand(int command) {
    return fileCommands_.Command(command) || outputCommands_.Command(command) ||
           settingsCommands_->Command(command);
}

// Deletes the old entries and makes new ones from the list, leaving the fixed items alone. Needs
// menu_, so the constructor calls it after the menu is built.
void TMainWindow::RebuildMacroItems() {
    QMenu* popup = menu_->Popup(macroPopupIndex);
    for (QAction* item : macroItems_) {
        popup->removeAction(item);
        delete item;
    }
    macroItems_.clear();
    for (const TMacroMenuEntry& entry : env_.macroList->MenuEntries()) {
        QAction* item = popup->addAction(QString::fromStdString(entry.text));
        const int command = entry.command;
        connect(item, &QAction::triggered, this, [this, command] { Command(command); });
        macroItems_.push_back(item);
    }
}

// Works in two passes. The first switch finishes the commands that ignore helpMode here and
// rejects foreign ones with false; those that break out of it show their topic in help mode, or
// else run in the second switch.
bool TMainWindow::OwnCommand(int command) {
    TInteraction& core = drawWindow_->Core();
    switch (command) {
        case kCmdRedraw:
            // Counts as handled even in draw mode 2, where nothing is repainted.
            if (env_.settings->drawMode != 2) {
                drawWindow_->RepaintNow();
            }
            return true;
        case kCmdEnd:
            // Help mode is dealt with in closeEvent, which also serves the window's close button.
            close();
            return true;
        case kCmdTermsConfirmed:
            drawWindow_->Dialogs().WatchedTermsConfirmed();
            return true;
        case kCmdPrinterOptions:
            return outputCommands_.Command(command);
        case kCmdTermInput:
        case 161:
        case kCmdHelpCursor:
        case kCmdHelpOnHelp:
        case 164:
        case 165:
        case 166:
        case kCmdAbout:
            break;
        default:
            return false;
    }
    if (core.state.helpMode != 0) {
        Help(command, HELP_CONTEXT);
        return true;
    }
    switch (command) {
        case kCmdTermInput:
            drawWindow_->Dialogs().ShowTermValues(false);
            // Choosing the command again while its mode runs must not enter the mode a second
            // time; the terms are opened either way.
            if (core.state.commandMode != kCmdTermInput) {
                drawWindow_->Modes().Enter(kCmdTermInput);
            }
            drawWindow_->Dialogs().OpenWatchedTerms();
            break;
        case kCmdHelpCursor:
            StartHelpCursor();
            break;
        case kCmdHelpOnHelp:
            Help(0, HELP_HELPONHELP);
            break;
        case kCmdAbout:
            ShowAbout();
            break;
        default:
            Help(command, HELP_CONTEXT);
            break;
    }
    return true;
}

// helpMode 2 means help by cursor and 1 means F1 on a menu item. Just the first changes the
// cursor, so Help restores the arrow for 2 alone.
void TMainWindow::StartHelpCursor() {
    drawWindow_->Core().state.helpMode = 2;
    host_.SetCursor(TCursorShape::HilfePfeil);
}

bool TMainWindow::HelpOrEndMode(int command) {
    TInteraction& core = drawWindow_->Core();
    if (core.state.helpMode != 0) {
        Help(command, HELP_CONTEXT);
        return true;
    }
    if (core.state.commandMode != 0) {
        core.Escape();
    }
    return false;
}

// Ends a running mode unless the question is about that very mode: in mode 122, context 122 leaves
// it running, while 161 ends it. Whether or not the topic could be shown, help mode is over
// afterwards and the toolbar button comes up, so the next command runs normally.
void TMainWindow::Help(int context, unsigned command) {
    TInteraction& core = drawWindow_->Core();
    if (core.state.commandMode != 0 && core.state.commandMode != context) {
        core.Escape();
    }
    bool shown = false;
    switch (command) {
        case HELP_QUIT:
            shown = help_->Quit();
            break;
        case HELP_HELPONHELP:
            shown = help_->ShowHelpOnHelp();
            break;
        default:
            shown = help_->ShowTopic(context);
            break;
    }
    // A failed Quit stays silent, since the user asked for no topic.
    if (!shown && command != HELP_QUIT) {
        MessageByNumber(*messages_, kTextHelpFailed, kCaptionHelpFailed, MB_ICONSTOP);
    }
    if (core.state.helpMode == 2) {
        host_.SetCursor(TCursorShape::Arrow);
    }
    core.state.helpMode = 0;
    ResetToolButton();
}

// The page is in the upper 16 bits and the button in the lower: page 2, button 5 is stored as
// 131077. Zero means that no button is waiting to be released.
void TMainWindow::ResetToolButton() {
    if (lastToolButton_ != 0) {
        toolBar_->ReleaseButton(static_cast<int>(lastToolButton_ & 0xFFFF),
                                static_cast<int>(lastToolButton_ >> 16));
        lastToolButton_ = 0;
    }
}

// Button 0 means the press missed the buttons. Pressing on a command page ends the running mode
// before the new command arrives, but not in help mode, where the click is to pick a topic.
void TMainWindow::ToolPressed(int, int button, int page) {
    pressOnButton_ = button != 0;
    if (page != kFormPage && drawWindow_->Core().state.helpMode == 0) {
        drawWindow_->Core().Escape();
    }
}

// Remembers the button first, so that a later Help or right click can release it, then decides by
// the flags: a button that is up cancels, one that is down starts its command or help.
void TMainWindow::ToolReleased(int flags, int button, int page) {
    TInteraction& core = drawWindow_->Core();
    // A form or colour choice is no command button: releasing it would undo the choice.
    if (page != kFormPage || button == kFormHelpButton) {
        lastToolButton_ =
            (static_cast<std::uint32_t>(page) << 16) | static_cast<std::uint32_t>(button);
    }
    if (!(flags & TToolBar::kButtonDownFlag)) {
        // Only a command button that was let go cancels; a click on a tab or on the form and
        // colour page, whose radio buttons go up and down, keeps the running mode.
        if (pressOnButton_ && page != kFormPage) {
            core.Escape();
        }
        return;
    }
    if (page == kFormPage) {
        if (button == kFormHelpButton) {
            Help(kCmdEditDrawing, HELP_CONTEXT);
        }
        return;
    }
    if (button == HelpButtonOfPage(page)) {
        StartHelpCursor();
        return;
    }
    // The same button may stand for another command while Ctrl is held. Zero means it has none, so
    // there is nothing to release later either.
    const int command = CommandOfToolButton(page, button, (flags & MK_CONTROL) != 0);
    if (command == 0) {
        lastToolButton_ = 0;
        return;
    }
    // Shift asks for the command to repeat, which is granted just to repeatable ones; any other
    // click clears the flag left by an earlier command.
    core.state.repeatCommand = (flags & MK_SHIFT) != 0 && IsRepeatableCommand(command);
    // Term input is carried out by this window, so it has to pass through Command; the core alone
    // would miss that step.
    if (command == kCmdTermInput) {
        Command(command);
    } else {
        core.Command(command);
    }
}

void TMainWindow::ToolRightClicked() {
    ResetToolButton();
    drawWindow_->Core().Escape();
}

void TMainWindow::ToolTabClicked(int page) {
    // The release that follows a click on a tab must not count as letting go of a button, or it
    // would end the running mode.
    pressOnButton_ = false;
    ResetToolButton();
    if (page == kFormPage) {
        drawWindow_->Core().Command(kCmdEditDrawing);
    }
}

void TMainWindow::keyPressEvent(QKeyEvent* event) {
    // Key presses reach the drawing window even while the main window has the focus.
    if (drawWindow_->Core().state.helpMode == 0) {
        drawWindow_->KeyDown(event);
    }
    event->accept();
}

void TMainWindow::keyReleaseEvent(QKeyEvent* event) {
    // Releases take the presses' way, or a state begun by a press (B) would never end.
    drawWindow_->KeyUp(event);
    event->accept();
}

// Serves two kinds of watched objects: the client area, whose resizing lays out the child windows,
// and the menu pop-ups, where F1 is caught.
bool TMainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) {
        Layout();
    } else if (event->type() == QEvent::KeyPress) {
        auto* menu = qobject_cast<QMenu*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (menu != nullptr && key->key() == Qt::Key_F1) {
            // F1 on a menu item asks for the help of that item.
            QAction* item = menu->activeAction();
            if (item != nullptr && item->isEnabled()) {
                // Set before the trigger, so the item's usual path leads to help: on command 169,
                // OwnCommand sees helpMode 1 and shows topic 169 instead of the title page.
                drawWindow_->Core().state.helpMode = 1;
                menu->close();
                item->trigger();
            }
            // F1 is consumed even with no item active or a greyed one.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Closing passes through four steps: help mode turns it into a help request, a running mode ends,
// settings and macro list are saved, and CanClose asks about the drawing. The settings are thus
// already written when the user cancels at the last question. If SaveSettings returns false, the
// macro list is skipped and closing goes on.
void TMainWindow::closeEvent(QCloseEvent* event) {
    TInteraction& core = drawWindow_->Core();
    if (core.state.helpMode != 0) {
        Help(kCmdEnd, HELP_CONTEXT);
        event->ignore();
        return;
    }
    core.Escape();
    if (SaveSettings(env_.files.iniPath, "USER", *env_.settings) && env_.macros != nullptr &&
        SaveMacroFileList(env_.files.iniPath, *env_.macros, *messages_) ==
            TMacroListSave::CloseCancelled) {
        event->ignore();
        return;
    }
    if (!CanClose()) {
        event->ignore();
        return;
    }
    event->accept();
}

bool TMainWindow::CanClose() {
    TGeoDocument& document = *env_.document;
    // With 5 objects the window closes without a question even after changes; with 6 it asks,
    // provided the document has changed.
    if (document.Drawing().Count() <= kCoordinateSystemObjects || !document.Changed()) {
        return true;
    }
    const int answer = MessageByNumber(*messages_, kTextUnsaved, kCaptionAttention,
                                       MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL) {
        return false;
    }
    if (answer == IDYES) {
        drawWindow_->Core().Command(kCmdSave);
        // A save that did not happen must not lose the drawing.
        return !document.Changed();
    }
    return true;
}

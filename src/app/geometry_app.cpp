/*
 * Starts the program in a fixed order: stream types, startup files, a writable settings file, then
 * the document and main window, and last the event loop. A failure to find the files or to set up
 * the window ends in FatalAppExit, whose 1 becomes the exit code.
 */
#include "app/geometry_app.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/fatal_exit.h"
#include "app/main_window.h"
#include "app/qt_german.h"
#include "files/geo_document.h"
#include "files/geo_format.h"
#include "macros/macro_list.h"
#include "platform/qt/interface_font.h"
#include "platform/qt/screen_fit.h"
#include "platform/strings.h"
#include "settings/display_settings.h"
#include "settings/user_settings.h"

std::string ProgramPathFromArgument(const std::string& argument, const std::string& currentDir,
                                    const std::string& runningFile) {
    // A bare name says nothing about its directory. An empty argument ends here too, so front()
    // below has a character to read.
    if (argument.find('/') == std::string::npos) {
        return runningFile;
    }
    if (argument.front() == '/') {
        return argument;
    }
    // For example ../bin/orthex against /opt/work gives /opt/bin/orthex; the path is worked out as
    // text, without following links.
    return (std::filesystem::path(currentDir) / argument).lexically_normal().string();
}

TGeometryApp::TGeometryApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Orthex"));
    UseInterfaceFont(*this);
    programPath_ = argc > 0 ? argv[0] : "";
    InstallGermanQtTexts(*this);
}

int TGeometryApp::Run() {
    RegisterGeoStreamTypes();
    std::error_code error;
    const std::string currentDir = std::filesystem::current_path(error).string();
    const std::string runningFile = applicationFilePath().toStdString();
    TStartupFiles files = LocateStartupFiles(
        ProgramPathFromArgument(programPath_, currentDir, runningFile), currentDir);
    if (!files.ok) {
        return FatalAppExit(LoadText(files.failureText));
    }
    files.iniPath = WritableSettingsFile(
        files.iniPath, UserSettingsDir(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")));

    // These three are declared before the window because env hands it plain pointers to them;
    // being destroyed in reverse order, the window goes first.
    TDisplaySettings settings;
    TMacroList macros;
    TGeoDocument document(settings);
    TMainWindowEnv env;
    env.settings = &settings;
    env.document = &document;
    env.files = files;
    env.macroList = &macros;
    const QStringList items = arguments();
    // Starts at 1, since item 0 is the program itself.
    for (qsizetype i = 1; i < items.size(); ++i) {
        env.params.push_back(items[i].toStdString());
    }
    env.checkedProgram = runningFile;
    TMainWindow window(std::move(env));
    if (!window.SetUp()) {
        return FatalAppExit(LoadText(window.FailureText()));
    }
    window.show();
    KeepOnScreen(window);
    return exec();
}

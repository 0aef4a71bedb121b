/*
 * Starts the installer and carries it through to its exit code. RunInstallApp looks for a display
 * before it builds the QApplication, then finds and reads the script beside the program, and opens
 * the background window, whose first showing runs the main dialog inside the event loop.
 * InstallFatalExit ends the program when one of these checks fails.
 */
#include "install/install_app.h"

#include <QApplication>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "install/install_main_window.h"
#include "install/install_paths.h"
#include "install/install_qt_text.h"
#include "install/install_texts.h"
#include "install/installer.h"
#include "install/main_dlg.h"
#include "install/platform_check.h"
#include "install/qt_install_front.h"
#include "platform/messagebox.h"
#include "platform/qt/interface_font.h"
#include "platform/qt/qt_message_box.h"

namespace {

// Nothing to register for three-dimensional controls here; registration always succeeds.
bool Register3dControls() {
    return true;
}

// A relative value is passed over. With HOME=/home/u and no XDG_DATA_HOME the result is
// /home/u/.local/share; with neither absolute it is empty.
std::string DataHome() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && data[0] == '/') {
        return data;
    }
    const char* home = std::getenv("HOME");
    return home != nullptr && home[0] == '/' ? WithSlash(home) + ".local/share" : std::string();
}

}  // namespace

void InstallFatalExit(const char* text) {
    std::fprintf(stderr, "%s\n", text);
    // On a platform that shows nothing a box would only wait for ever.
    const QString platform = QGuiApplication::platformName();
    // The instance is null when the display check fails, as no QApplication exists yet, and a box
    // cannot be shown without one.
    if (QApplication::instance() != nullptr && platform != "offscreen" && platform != "minimal") {
        TQtMessageBox box;
        box.Show(text, std::string(kTextTaskTitle), MB_OK | MB_ICONSTOP);
    }
    std::exit(1);
}

int RunInstallApp(int argc, char** argv) {
    // Must come before the QApplication, whose constructor aborts the process itself when it
    // cannot reach a display.
    if (!DisplayAvailable(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                          std::getenv("QT_QPA_PLATFORM"))) {
        InstallFatalExit(kTextPlatformTooOld.data());
    }
    QApplication app(argc, argv);
    UseInterfaceFont(app);
    if (!Register3dControls()) {
        TQtMessageBox box;
        box.Show(std::string(kTextNo3d), std::string(kCaptionInitError),
                 MB_OK | MB_ICONINFORMATION);
    }

    const std::string sourceDir = WithSlash(QCoreApplication::applicationDirPath().toStdString());
    const std::optional<std::string> iniName = FindNameNoCase(sourceDir, "INSTALL.INI");
    const char* home = std::getenv("HOME");
    const TInstallEnv env{home != nullptr ? home : "",
                          WindowsDirectory(std::getenv("XDG_CONFIG_HOME"), home)};
    TQtInstallFront front(nullptr, DataHome(), env.windowsDir,
                          SystemDataDirs(std::getenv("XDG_DATA_DIRS")));
    // A script that was not found is passed on as an empty path.
    TInstaller installer(front, sourceDir, iniName ? sourceDir + *iniName : std::string(), env);
    if (!installer.ReadScript()) {
        InstallFatalExit(std::string(installer.ScriptFault()).c_str());
    }

    TInstallMainWindow window(QString::fromStdString(installer.App().productName));
    // Connected before CoverScreen shows the window. The captured locals outlive the call because
    // app.exec runs in this same function.
    QObject::connect(&window, &TInstallMainWindow::FirstShown, &window, [&] {
        if (!QtVersionSufficient(qVersion(), QT_VERSION_STR)) {
            InstallFatalExit(kTextPlatformTooOld.data());
        }
        TMainDlg dialog(installer, &window);
        // Boxes belong to the dialog while it runs; the owner goes back to the window before the
        // dialog is destroyed at the end of this block.
        front.SetOwner(&dialog);
        dialog.exec();
        front.SetOwner(&window);
        // The background window is still open, so the event loop would not end by itself.
        app.quit();
    });
    window.CoverScreen();
    return app.exec();
}

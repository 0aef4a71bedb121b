#pragma once
// The installer's front end with real dialogs and the desktop menu as program manager.

#include "install/desktop_program_manager.h"
#include "install/install_front.h"
#include "platform/qt/qt_message_box.h"

class QWidget;

class TQtInstallFront : public TInstallFront {
  public:
    TQtInstallFront(QWidget* owner, std::string dataHome, std::string configHome,
                    std::vector<std::string> systemDataDirs);

    // Dialogs opened from here get this owner (MAIN_DLG once it exists).
    void SetOwner(QWidget* owner);

    TMessageBox& Box() override { return box_; }
    std::unique_ptr<TCopyProgress> OpenCopyMeter(long total) override;
    int RunIconData(TIconData& dialog) override;
    TProgramManager& ProgramManager() override { return manager_; }
    void ProcessMessages() override;

  private:
    QWidget* owner_;
    TQtMessageBox box_;
    TDesktopProgramManager manager_;
};

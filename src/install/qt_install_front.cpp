/*
 * Gives the installation steps their Qt windows, all opened over one owner that is kept as a plain
 * pointer and not owned here.
 */
#include "install/qt_install_front.h"

#include <QApplication>

#include "install/copy_meter.h"
#include "install/icon_data_dialog.h"
#include "platform/messagebox.h"

TQtInstallFront::TQtInstallFront(QWidget* owner, std::string dataHome, std::string configHome,
                                 std::vector<std::string> systemDataDirs)
    : owner_(owner),
      box_(owner),
      manager_(std::move(dataHome), std::move(configHome), std::move(systemDataDirs)) {}

void TQtInstallFront::SetOwner(QWidget* owner) {
    owner_ = owner;
    // The box was built for the former owner, so it is replaced as well.
    box_ = TQtMessageBox(owner);
}

std::unique_ptr<TCopyProgress> TQtInstallFront::OpenCopyMeter(long total) {
    auto meter = std::make_unique<TCopyMeter>(total, owner_);
    meter->show();
    // show() alone paints nothing yet; the events must run before the caller starts copying.
    QApplication::processEvents();
    return meter;
}

int TQtInstallFront::RunIconData(TIconData& dialog) {
    TIconDataDialog d(dialog, owner_);
    return d.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void TQtInstallFront::ProcessMessages() {
    QApplication::processEvents();
}

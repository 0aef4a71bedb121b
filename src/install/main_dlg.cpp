/*
 * Asks for the installation directory and hands the text to the installer, closing only when the
 * installation succeeds. The installer must have read its script before the dialog is built, since
 * the caption and the proposed directory come from it, and it must outlive the dialog, which keeps
 * a reference.
 */
#include "install/main_dlg.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "install/install_qt_text.h"
#include "install/install_texts.h"
#include "install/installer.h"
#include "platform/qt/title_space.h"

TMainDlg::TMainDlg(TInstaller& installer, QWidget* parent)
    : QDialog(parent), installer_(installer), directory_(new QLineEdit(this)) {
    setWindowTitle(QText(kTextMainCaption) + QString::fromStdString(installer.App().productName));
    KeepWideForTitle(*this);
    directory_->setObjectName("104");
    directory_->setMaxLength(255);
    directory_->setMinimumWidth(360);
    directory_->setText(QString::fromStdString(installer.ProposedDirectory()));
    auto* start = new QPushButton(QText(kTextStart), this);
    start->setObjectName("4");
    // Enter in the edit line then starts the installation.
    start->setDefault(true);
    auto* quit = new QPushButton(QText(kTextQuit), this);
    quit->setObjectName("2");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(start);
    buttons->addWidget(quit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(directory_);
    layout->addLayout(buttons);
    connect(start, &QPushButton::clicked, this, &TMainDlg::Start);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
}

void TMainDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // rect() is relative to the dialog itself, so its centre is the offset to subtract: a 400
        // x 100 dialog on a 1920 x 1080 screen moves to (760, 490).
        move(area.center() - rect().center());
    }
}

void TMainDlg::Start() {
    if (installer_.RunInstallation(directory_->text().toStdString())) {
        accept();
    }
}

#pragma once
// Answers the next modal dialog of a type as a user does, once it is open: a test queues the
// answer before it chooses the command that opens the dialog.

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>

#include "ui/file_dialog.h"

// DATEI_WAHL moves the current directory; a test that runs it gives it back at its end, before
// its temporary directory goes.
struct TKeepCurrentDir {
    std::filesystem::path saved = std::filesystem::current_path();
    ~TKeepCurrentDir() {
        std::error_code error;
        std::filesystem::current_path(saved, error);
    }
};

template <class TDialog>
void AnswerNextDialog(std::function<void(TDialog&)> act) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        act(*dialog);
    });
    timer->start(10);
}

// Types the name into DATEI_WAHL's box 100 and presses Return; captionSeen gets the title.
inline void TypeIntoNextFileDialog(const std::string& name, std::string* captionSeen = nullptr) {
    AnswerNextDialog<TFileDialog>([name, captionSeen](TFileDialog& dialog) {
        if (captionSeen != nullptr) {
            *captionSeen = dialog.windowTitle().toStdString();
        }
        auto* box = dialog.Control<QLineEdit>(100);
        box->selectAll();
        QTest::keyClicks(box, QString::fromStdString(name));
        QTest::keyClick(box, Qt::Key_Return);
    });
}

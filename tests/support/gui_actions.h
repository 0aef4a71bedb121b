#pragma once
// What a GUI test does as a user: clicks and drags in the drawing window, typing into edit
// boxes, and answers to the modal dialog that is about to open.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ui/dialog_base.h"

inline void ClickAt(QWidget& widget, int x, int y, Qt::KeyboardModifiers keys = {}) {
    QTest::mouseMove(&widget, QPoint(x, y));
    QTest::mouseClick(&widget, Qt::LeftButton, keys, QPoint(x, y));
    QApplication::processEvents();
}

inline void DragOn(QWidget& widget, QPoint from, QPoint to, int steps = 4) {
    QTest::mouseMove(&widget, from);
    QTest::mousePress(&widget, Qt::LeftButton, {}, from);
    for (int i = 1; i <= steps; ++i) {
        QTest::mouseMove(&widget, from + (to - from) * i / steps);
    }
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, to);
    QApplication::processEvents();
}

// Replaces the whole text of an edit box by typing.
inline void Retype(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// Types any text, as a keyboard layout with these characters would; keyClicks takes ASCII only.
inline void TypeText(QWidget* box, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClicks(box, QString(c));
        } else {
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// A click on a check box or radio button where its mark is: a box wider than its text takes
// clicks only on the mark and the text.
inline void ClickMark(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

inline void PressButton(const TDialogBase& dialog, int button) {
    QTest::mouseClick(dialog.Control<QPushButton>(button), Qt::LeftButton);
}

// Answers the next modal dialog of type T once it is open.
template <class T, class F>
void AnswerDialog(F answer) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            answer(*dialog);
        }
    });
    timer->start(5);
}

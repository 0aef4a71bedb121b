#pragma once
// Texts a window does not show whole in the interface font: a window manager cuts a title that
// does not fit, a label or button narrower than its text clips it.

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <string>

// What a title needs beside itself: an icon and three buttons of a narrow title bar.
inline constexpr int kTitleButtons = 100;

inline int ShownTextWidth(const QFont& font, const QString& text) {
    int widest = 0;
    for (const QString& line : QString(text).remove('&').split('\n')) {
        widest = std::max(widest, QFontMetrics(font).horizontalAdvance(line));
    }
    return widest;
}

// The texts that do not fit, one line each.
inline std::string CutTexts(QWidget& dialog) {
    std::string cut;
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    if (dialog.width() < ShownTextWidth(titleFont, dialog.windowTitle()) + kTitleButtons) {
        cut += "title \"" + dialog.windowTitle().toStdString() + "\"\n";
    }
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->isVisible() && !label->wordWrap() &&
            label->contentsRect().width() < ShownTextWidth(label->font(), label->text())) {
            cut += "label \"" + label->text().toStdString() + "\"\n";
        }
    }
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (button->isVisible() &&
            button->width() < ShownTextWidth(button->font(), button->text())) {
            cut += "button \"" + button->text().toStdString() + "\"\n";
        }
    }
    return cut;
}

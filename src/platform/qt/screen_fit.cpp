/*
 * Shrinks a window frame that is larger than the free screen area, then shifts it just far enough
 * to lie inside.
 */
#include "platform/qt/screen_fit.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

QRect FitIntoArea(const QRect& frame, const QRect& area) {
    QRect fitted(frame.topLeft(), frame.size().boundedTo(area.size()));
    // QRect::right() is left + width - 1, hence the + 1: an area from 0 to 99 and a width of 30
    // allow a left edge up to 70.
    fitted.moveLeft(std::clamp(fitted.left(), area.left(), area.right() + 1 - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), area.top(), area.bottom() + 1 - fitted.height()));
    return fitted;
}

void KeepOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    const QRect frame = window.frameGeometry();
    const QRect fitted = FitIntoArea(frame, screen->availableGeometry());
    if (fitted == frame) {
        return;
    }
    // The frame's decorations keep their size; only the client area shrinks.
    const QSize decorations = frame.size() - window.size();
    window.resize(fitted.size() - decorations);
    window.move(fitted.topLeft());
}

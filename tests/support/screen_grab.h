#pragma once
// What the screen holds of a widget: the platform's copy of its top-level window after the
// pending events are processed, cut to the widget. Unlike a widget grab, this never repaints
// first, so a picture that was drawn but never shown is missing here too.

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

inline QImage ScreenOf(QWidget& widget) {
    QApplication::processEvents();
    QWidget* top = widget.window();
    QScreen* screen = top->screen() != nullptr ? top->screen() : QGuiApplication::primaryScreen();
    const QPoint origin = widget.mapTo(top, QPoint(0, 0));
    const QImage image =
        screen->grabWindow(top->winId(), origin.x(), origin.y(), widget.width(), widget.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    return image;
}

inline bool DarkAt(const QImage& image, int x, int y) {
    return image.valid(x, y) && qGray(image.pixel(x, y)) < 128;
}

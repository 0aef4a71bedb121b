#pragma once
// Mouse events delivered to a widget the way the application delivers them, with the state of
// the buttons carried from press to release.

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QWidget>
#include <functional>

class TestMouse {
  public:
    explicit TestMouse(QWidget* target) : target_(target) {}

    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {}) {
        buttons_ |= button;
        Send(QEvent::MouseButtonPress, at, button, modifiers);
    }
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = {}) {
        buttons_ &= ~Qt::MouseButtons(button);
        Send(QEvent::MouseButtonRelease, at, button, modifiers);
    }
    void Move(QPoint at) { Send(QEvent::MouseMove, at, Qt::NoButton, {}); }
    void Click(QPoint at, Qt::KeyboardModifiers modifiers = {}) {
        Press(at, Qt::LeftButton, modifiers);
        Release(at, Qt::LeftButton, modifiers);
    }

  private:
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button,
              Qt::KeyboardModifiers modifiers) {
        QMouseEvent event(type, QPointF(at), QPointF(target_->mapToGlobal(at)), button, buttons_,
                          modifiers);
        QApplication::sendEvent(target_, &event);
    }

    QWidget* target_;
    Qt::MouseButtons buttons_;
};

// Runs the event loop until the condition holds or the time is up.
inline bool ProcessEventsUntil(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) {
            return false;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Shows the window and lets it be painted once.
inline bool ShowAndSettle(QWidget& window) {
    window.show();
    return ProcessEventsUntil([&] { return window.isVisible(); }, 2000) &&
           (QApplication::processEvents(), true);
}

/*
 * Estimates the width a title bar needs and raises a window's minimum width to it. An event filter
 * can repeat this on each show and on title changes while the window is visible.
 */
#include "platform/qt/title_space.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

namespace {

// Icon, three buttons and the margins of a common title bar.
constexpr int kTitleBarExtras = 136;

class TTitleWatch : public QObject {
  public:
    explicit TTitleWatch(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ &&
            (event->type() == QEvent::Show ||
             (event->type() == QEvent::WindowTitleChange && window_.isVisible()))) {
            WidenToTitle(window_);
        }
        // The event is only observed; returning true would keep it from the window.
        return false;
    }

  private:
    QWidget& window_;
};

}  // namespace

int TitleSpace(const QString& title) {
    // Title bars mostly use a bold variant of the interface font, sometimes a larger one.
    QFont font = QApplication::font();
    font.setBold(true);
    // A font sized in pixels has a point size of -1, so its pixels are scaled instead: 16 becomes
    // 20.
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * 1.25);
    } else {
        font.setPixelSize(font.pixelSize() * 5 / 4);
    }
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarExtras;
}

void WidenToTitle(QWidget& window) {
    const int space = TitleSpace(window.windowTitle());
    if (window.minimumWidth() < space) {
        // A smaller maximum width wins, and the title may then still be cut.
        window.setMinimumWidth(std::min(space, window.maximumWidth()));
    }
    if (window.width() < window.minimumWidth()) {
        window.resize(window.minimumWidth(), window.height());
    }
}

void KeepWideForTitle(QWidget& window) {
    // The window is the watch's parent and deletes it.
    new TTitleWatch(window);
}

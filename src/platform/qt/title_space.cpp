#include "platform/qt/title_space.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

namespace {

// Icon, three buttons and the margins of a common title bar.
constexpr int kTitleBarExtras = 136;

}  // namespace

int TitleSpace(const QString& title) {
    // Title bars mostly use a bold variant of the interface font, sometimes a larger one.
    QFont font = QApplication::font();
    font.setBold(true);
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
        window.setMinimumWidth(std::min(space, window.maximumWidth()));
    }
    if (window.width() < window.minimumWidth()) {
        window.resize(window.minimumWidth(), window.height());
    }
}

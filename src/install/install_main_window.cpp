/*
 * Paints the installer's background and announces its first showing. CoverScreen shows the window,
 * showEvent then sends FirstShown through a zero timer, and paintEvent fills the bands before it
 * draws the title over them.
 */
#include "install/install_main_window.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "install/install_qt_text.h"
#include "install/install_texts.h"

namespace {
constexpr int kBands = 64;
}

TInstallMainWindow::TInstallMainWindow(const QString& productName)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      title_(productName + QText(kTextSetup)) {
    setWindowTitle(QText(kTextTaskTitle));
    // Qt no longer clears the background, so the bands must cover the whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TInstallMainWindow::CoverScreen() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        setGeometry(screen->geometry());
    }
    showFullScreen();
}

QRect TInstallMainWindow::BandRect(int i, int width, int height) {
    // The added 1 makes up for the rounding. At height 600 a band is 10 high and 64 of them reach
    // 640; with 9 they would end at 576 and leave 24 rows unpainted.
    const int h = height / kBands + 1;
    const int bottom = height - h * i;
    return QRect(0, bottom - h, width, h);
}

void TInstallMainWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (int i = 0; i < kBands; ++i) {
        p.fillRect(BandRect(i, width(), height()), BandColor(i));
    }
    QFont font("Arial");
    font.setPixelSize(60);
    font.setBold(true);
    font.setItalic(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(10, 0, width() - 10, height()), Qt::AlignLeft | Qt::AlignTop, title_);
}

void TInstallMainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shown_) {
        shown_ = true;
        // Once the window is on the screen, not from inside its own show.
        QTimer::singleShot(0, this, &TInstallMainWindow::FirstShown);
    }
}

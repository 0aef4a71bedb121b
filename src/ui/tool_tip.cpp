/*
 * Shows a tip as a frameless window that takes neither input nor focus. Show measures the text and
 * sizes the window round it; paintEvent later draws from the stored text and rectangle, so both
 * must use the same font and flags.
 */
#include "ui/tool_tip.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include "platform/cp1252.h"
#include "platform/qt/qt_font.h"

namespace {

const QColor kBalloon(255, 255, 63);
const QColor kTextColour(0, 0, 255);
constexpr int kWrapWidth = 190;
constexpr int kMaxWrappedHeight = 80;
// "&&" shows one ampersand, as in every text the old program drew.
constexpr int kTextFlags = Qt::TextShowMnemonic;

}  // namespace

TLogFont TToolTip::TipFont() {
    TLogFont font;
    font.face = "Arial";
    font.height = 16;
    font.weight = 0;
    return font;
}

TToolTip::TToolTip(QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput),
      font_(FontFromLogFont(TipFont())) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void TToolTip::Show(QPoint anchor, std::string_view text) {
    // Comes before the length test, so a text too short to show still takes the old balloon away.
    Remove();
    if (Utf8Length(text) < 2) {
        return;
    }
    text_ = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetrics metrics(font_);
    QSize size = metrics.size(kTextFlags, text_);
    if (size.width() >= kWrapWidth) {
        size = metrics
                   .boundingRect(QRect(0, 0, kWrapWidth, kMaxWrappedHeight),
                                 kTextFlags | Qt::TextWordWrap, text_)
                   .size()
                   .boundedTo(QSize(kWrapWidth, kMaxWrappedHeight));
    }
    textRect_ = QRect(QPoint(15, 2), size);
    // The window's bottom edge lands on anchor.y. A 60 by 15 text at (100, 200) gives a window at
    // (100, 169), 80 by 31, and 169 + 31 = 200.
    setGeometry(anchor.x(), anchor.y() - size.height() - 16, size.width() + 20, size.height() + 16);
    shown_ = true;
    show();
}

void TToolTip::Remove() {
    if (!shown_) {
        return;
    }
    hide();
    shown_ = false;
}

void TToolTip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.setPen(Qt::black);
    painter.setBrush(kBalloon);
    painter.drawRoundedRect(QRect(10, 0, w - 1 - 10 - 1, h - 9 - 1), 5, 5);

    // The tail is filled without a pen first, which wipes out the balloon's outline between the
    // two joints. The open polyline then draws just the two outer sides, leaving no line across
    // the root.
    const QPoint corners[3] = {{10, h - 20}, {0, h - 1}, {20, h - 10}};
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(corners, 3);
    painter.setPen(Qt::black);
    painter.drawPolyline(corners, 3);

    painter.setFont(font_);
    painter.setPen(kTextColour);
    painter.drawText(textRect_, kTextFlags | Qt::TextWordWrap, text_);
}

/*
 * Shows a running copy to the user and takes the wish to cancel. TCopyMeter adds the bytes it is
 * told of to its state and then has TCopyBar redraw from that same state, which the bar holds by
 * reference. The copy occupies the dialog's thread, so clicks get through only while
 * ProcessMessages runs, and the copy must poll CancelRequested to learn of them.
 */
#include "install/copy_meter.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "install/install_qt_text.h"
#include "install/install_texts.h"
#include "platform/qt/title_space.h"

namespace {
constexpr std::size_t kPathLength = 144;
}

TCopyBar::TCopyBar(const TCopyMeterState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName("200");
    setMinimumSize(320, 28);
}

void TCopyBar::Advanced() {
    drawn_ = true;
    // repaint draws at once; a queued update would wait until the copy next lets events through.
    repaint();
}

void TCopyBar::paintEvent(QPaintEvent*) {
    if (!drawn_) {
        return;
    }
    QPainter p(this);
    const QRect bar = Bar();
    const int doneRight = state_.DoneRight(bar.left(), bar.width());
    // Both corners of such a QRect belong to it, so blue ends one pixel before grey begins. In a
    // 320 pixel wide control at one half, blue covers 4 to 159 and grey 160 to 315.
    p.fillRect(QRect(QPoint(bar.left(), bar.top()), QPoint(doneRight - 1, bar.bottom())),
               QColor(0, 0, 128));
    p.fillRect(QRect(QPoint(doneRight, bar.top()), QPoint(bar.right(), bar.bottom())),
               QColor(192, 192, 192));
    p.setPen(QColor(255, 255, 0));
    const QString text = QString::fromStdString(state_.PercentText());
    const QFontMetrics metrics(font());
    const int x = bar.left() + bar.width() / 2 - metrics.horizontalAdvance(text) / 2;
    // drawText takes the baseline, so the ascent is added to put the text's top 2 pixels below the
    // bar's.
    p.drawText(x, bar.top() + 2 + metrics.ascent(), text);
}

TCopyMeter::TCopyMeter(long total, QWidget* parent)
    : QDialog(parent), state_(total), source_(new QLineEdit(this)), target_(new QLineEdit(this)) {
    setWindowTitle(QText(kCaptionCopyMeter));
    KeepWideForTitle(*this);
    setModal(false);
    source_->setObjectName("201");
    target_->setObjectName("202");
    for (QLineEdit* box : {source_, target_}) {
        box->setReadOnly(true);
        box->setMaxLength(int(kPathLength));
        box->setMinimumWidth(360);
    }
    bar_ = new TCopyBar(state_, this);
    auto* cancel = new QPushButton(QText(kTextCancelAfterFile), this);
    cancel->setObjectName("2");
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QText(kTextFrom), this), 0, 0);
    layout->addWidget(source_, 0, 1);
    layout->addWidget(new QLabel(QText(kTextTo), this), 1, 0);
    layout->addWidget(target_, 1, 1);
    layout->addWidget(bar_, 2, 0, 1, 2);
    layout->addWidget(cancel, 3, 0, 1, 2, Qt::AlignHCenter);
    connect(cancel, &QPushButton::clicked, this, [this] { cancel_ = true; });
}

void TCopyMeter::ShowPaths(const std::string& source, const std::string& target) {
    source_->setText(QString::fromStdString(source).left(int(kPathLength)));
    target_->setText(QString::fromStdString(target).left(int(kPathLength)));
}

void TCopyMeter::AdvanceBar(long n) {
    state_.Advance(n);
    bar_->Advanced();
}

void TCopyMeter::ProcessMessages() {
    QApplication::processEvents();
}

/*
 * Builds a frameless dialog that, when given a delay, refuses to close until MakeReady has been
 * called. MakeReady just lifts the lock; the closing is left to the next Tick, so the page goes up
 * to one interval after the work is done. Tick and ButtonPressed both consult mayClose_, which
 * never goes back to false.
 */
#include "app/title_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/messagebox.h"
#include "platform/qt/qt_timer.h"
#include "platform/strings.h"
#include "ui/pictures.h"

namespace {

constexpr int kHelpContext = 169;
constexpr int kPictureControl = 10;
constexpr int kVersionText = 751;

// Static control 10: the picture TITEL centred in it.
class TTitlePicture : public QWidget {
  public:
    explicit TTitlePicture(QWidget* parent) : QWidget(parent), picture_(TitlePicture()) {
        setMinimumSize(picture_.size());
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The minimum size set in the constructor keeps both offsets from going negative.
        painter.drawPixmap((width() - picture_.width()) / 2, (height() - picture_.height()) / 2,
                           picture_);
    }

  private:
    QPixmap picture_;
};

}  // namespace

TTitlePage::TTitlePage(const TDialogEnv& env, QWidget* parent, int delayMs,
                       std::unique_ptr<TTimer> timer)
    : TDialogBase(env, kHelpContext, parent),
      timer_(timer ? std::move(timer) : std::make_unique<TQtTimer>()),
      mayClose_(delayMs == 0) {
    setObjectName("TITELBLATT");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowIcon(ProgramIcon());

    auto* icon = new QLabel(this);
    icon->setPixmap(ProgramIcon().pixmap(32, 32));
    auto* slogan = new QLabel(QStringLiteral("Geometrie (wie) mit Zirkel und Lineal"), this);
    auto* version = new QLabel(QString::fromStdString(LoadText(kVersionText)), this);
    auto* picture = new TTitlePicture(this);
    Number(picture, kPictureControl);
    okay_ = AddButton(IDOK, QStringLiteral("&Okay"), true);

    auto* head = new QHBoxLayout;
    head->addWidget(icon);
    auto* texts = new QVBoxLayout;
    texts->addWidget(slogan);
    texts->addWidget(version);
    head->addLayout(texts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(picture, 1);
    layout->addWidget(okay_, 0, Qt::AlignHCenter);

    if (delayMs != 0) {
        timer_->Start(delayMs, [this] { Tick(); });
        okay_->setText(QStringLiteral("Bitte warten..."));
    }
}

TTitlePage::~TTitlePage() = default;

void TTitlePage::showEvent(QShowEvent* event) {
    TDialogBase::showEvent(event);
    if (QWidget* owner = parentWidget()) {
        const QRect frame = owner->frameGeometry();
        // move() sets the top left corner, hence half the page's own size is taken off: a page 400
        // wide over a frame centred at x 800 starts at x 600.
        move(frame.center() - QPoint(width() / 2, height() / 2));
    }
}

void TTitlePage::MakeReady() {
    // A page that was ready from the start keeps its button text.
    if (!mayClose_) {
        mayClose_ = true;
        okay_->setText(QStringLiteral("Okay"));
    }
}

void TTitlePage::Tick() {
    if (mayClose_) {
        // Stopped first, so that no further tick can end the dialog a second time.
        timer_->Stop();
        EndDialog(IDOK);
    }
}

void TTitlePage::ButtonPressed(int id) {
    // Until the page is ready a press is swallowed; afterwards each id but IDCANCEL counts as
    // IDOK.
    if (mayClose_) {
        EndDialog(id == IDCANCEL ? IDCANCEL : IDOK);
    }
}

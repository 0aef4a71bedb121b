/*
 * Edits a text of several lines in a box laid over a given screen rectangle and hands back both
 * the text and the rectangle. The constructor builds the window around the rectangle, move and
 * resize events then keep rect_ in step with the box, and ButtonPressed fetches the text on OK.
 * EditComment copies the two results to its caller only when the run ended with IDOK.
 */
#include "ui/comment_dialog.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "construct/dialog_rules_lines.h"
#include "platform/messagebox.h"
#include "platform/qt/title_space.h"

namespace {

constexpr int kTextBox = 306;
constexpr int kMargin = 4;
// Room below the box: the button line and the gaps around it.
constexpr int kBelowBox = 18;
constexpr int kButtonGap = 10;

}  // namespace

TCommentDialog::TCommentDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                               const std::string& caption, const TRect& rect,
                               const std::string& text, std::size_t capacity)
    : TDialogBase(env, helpContext, parent),
      box_(new QPlainTextEdit(this)),
      capacity_(capacity),
      rect_(rect) {
    setWindowTitle(QString::fromStdString(caption));
    Number(box_, kTextBox);
    box_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab is typed into the text, not used to move the focus.
    box_->setTabChangesFocus(false);
    okay_ = AddButton(IDOK, QStringLiteral("Okay"), true);
    cancel_ = AddButton(IDCANCEL, QStringLiteral("&Abbrechen"));
    // The client area is the box with its margins and the button line below it.
    const int buttonHeight = okay_->sizeHint().height();
    // The window starts one margin outside rect, so the box inside it lands on rect itself: left
    // 100 and width 200 give a window at 96 that is 208 wide.
    setGeometry(rect.left - kMargin, rect.top - kMargin, rect.Width() + 2 * kMargin,
                rect.Height() + buttonHeight + kBelowBox);
    // What the title needs beyond the present width. If it needs 260 and the window has 208, the
    // slack is 52; once the window is 260 wide, Arrange gives the box 260 - 8 - 52 = 200 again.
    titleSlack_ = std::max(0, TitleSpace(windowTitle()) - width());
    Arrange();
    if (!text.empty()) {
        box_->setPlainText(QString::fromStdString(LinesFromCrLf(text)));
    }
    box_->setFocus();
}

// Takes off the same margins that the constructor added, so both must change together or the box
// no longer matches the text box.
void TCommentDialog::Arrange() {
    const int w = width();
    const int h = height();
    const int buttonHeight = okay_->sizeHint().height();
    box_->setGeometry(kMargin, kMargin, w - 2 * kMargin - titleSlack_,
                      h - buttonHeight - kBelowBox);
    const int okayWidth = okay_->sizeHint().width();
    const int cancelWidth = cancel_->sizeHint().width();
    const int left = (w - okayWidth - kButtonGap - cancelWidth) / 2;
    const int top = h - buttonHeight - 5;
    okay_->setGeometry(left, top, okayWidth, buttonHeight);
    cancel_->setGeometry(left + okayWidth + kButtonGap, top, cancelWidth, buttonHeight);
}

void TCommentDialog::TakeRect() {
    const QPoint topLeft = box_->mapToGlobal(QPoint(0, 0));
    // Right and bottom are left plus width and top plus height, one past the last pixel.
    rect_ = {topLeft.x(), topLeft.y(), topLeft.x() + box_->width(), topLeft.y() + box_->height()};
}

void TCommentDialog::resizeEvent(QResizeEvent* event) {
    TDialogBase::resizeEvent(event);
    Arrange();
    // While the dialog is still hidden, rect_ keeps the rectangle passed in.
    if (isVisible()) {
        TakeRect();
    }
}

void TCommentDialog::moveEvent(QMoveEvent* event) {
    TDialogBase::moveEvent(event);
    if (isVisible()) {
        TakeRect();
    }
}

void TCommentDialog::ButtonPressed(int id) {
    if (id == IDOK) {
        // A refusal leaves the dialog open, with text_ and rect_ as they were.
        if (RefuseMisfit(box_)) {
            return;
        }
        TakeRect();
        text_ = LinesToCrLf(box_->toPlainText().toStdString(), capacity_);
    }
    TDialogBase::ButtonPressed(id);
}

int EditComment(const TDialogEnv& env, int helpContext, QWidget* parent, const std::string& caption,
                TRect& rect, std::string& buffer, std::size_t capacity) {
    TCommentDialog dialog(env, helpContext, parent, caption, rect, buffer, capacity);
    const int answer = dialog.Execute();
    if (answer == IDOK) {
        rect = dialog.Rect();
        buffer = dialog.Text();
    }
    return answer;
}

/*
 * Shows the description of a drawing in a read-only box. The constructor has the drawing write it
 * into text_ once, so the window does not follow later changes, and passes a copy with converted
 * line ends to the box. No layout is used; resizeEvent places the box and the button.
 */
#include "ui/construction_text_dialog.h"

#include <QIcon>
#include <QPlainTextEdit>
#include <QPushButton>

#include "construct/dialog_rules_lines.h"
#include "model/drawing.h"
#include "platform/messagebox.h"

namespace {

constexpr int kTextBox = 306;
constexpr std::size_t kTextCapacity = 10240;

}  // namespace

TConstructionTextDialog::TConstructionTextDialog(const TDialogEnv& env, int helpContext,
                                                 QWidget* parent, const TDrawing& drawing)
    : TDialogBase(env, helpContext, parent), box_(new QPlainTextEdit(this)) {
    setWindowTitle(QStringLiteral("Konstruktionsbeschreibung"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/orthex_icon.svg")));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);
    Number(box_, kTextBox);
    box_->setReadOnly(true);
    // With the number IDCANCEL the button ends the dialog through the base class, just as Escape
    // does.
    close_ = AddButton(IDCANCEL, QStringLiteral("Schließen"), true);

    drawing.DescribeAll(text_, kTextCapacity);
    box_->setPlainText(QString::fromStdString(LinesFromCrLf(text_)));
    box_->moveCursor(QTextCursor::Start);
    resize(480, 320);
    box_->setFocus();
}

void TConstructionTextDialog::resizeEvent(QResizeEvent* event) {
    TDialogBase::resizeEvent(event);
    const int buttonHeight = close_->sizeHint().height();
    const int buttonWidth = close_->sizeHint().width();
    // At 480 by 320 with a button 24 high, the box is 473 by 278 and ends at 282; the button
    // starts at 291.
    box_->setGeometry(4, 4, width() - 7, height() - buttonHeight - 18);
    close_->setGeometry((width() - buttonWidth) / 2, height() - buttonHeight - 5, buttonWidth,
                        buttonHeight);
}

void ShowConstructionText(const TDialogEnv& env, int helpContext, QWidget* parent,
                          const TDrawing& drawing) {
    TConstructionTextDialog dialog(env, helpContext, parent, drawing);
    dialog.Execute();
}

/*
 * Lets the user edit a term and hands it back once it has passed the check. The constructor fills
 * the box from the caller's buffer. Okay runs CheckTermInput and either shows an error and keeps
 * the dialog open, or writes value and text through the caller's references, posts the command and
 * ends the dialog. Cancelling posts Escape and changes neither.
 */
#include "ui/term_input_dialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/messagebox.h"
#include "platform/strings.h"
#include "ui/insert_reference.h"

namespace {

constexpr int kTermBox = 101;
constexpr int kInvalidValue = 561;
constexpr int kInputErrorCaption = 562;

}  // namespace

TTermInputDialog::TTermInputDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                                   TTermDrawing& drawing, const std::string& caption,
                                   std::string& buffer, TTermRange range, double& result,
                                   TTermInputLinks links)
    : TDialogBase(env, helpContext, parent),
      box_(new QLineEdit(this)),
      drawing_(drawing),
      buffer_(buffer),
      range_(range),
      result_(result),
      links_(std::move(links)) {
    setWindowTitle(QString::fromStdString(caption));
    setModal(false);
    Number(box_, kTermBox);
    box_->setMaxLength(static_cast<int>(kTermBoxLimit));
    box_->setText(QString::fromStdString(buffer));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AddButton(IDOK, QStringLiteral("Okay"), true));
    buttons->addWidget(AddButton(IDCANCEL, QStringLiteral("Abbrechen")));
    layout->addLayout(buttons);
    box_->setFocus();
}

void TTermInputDialog::InsertReference(TClipboard& clipboard, const std::string& text) {
    PasteReference(clipboard, *box_, text);
}

void TTermInputDialog::ButtonPressed(int id) {
    if (id == IDOK) {
        Okay();
        return;
    }
    if (id == IDCANCEL) {
        // The link may be empty, and calling an empty std::function would throw.
        if (links_.postEscape) {
            links_.postEscape();
        }
        EndDialog(IDCANCEL);
    }
}

void TTermInputDialog::Okay() {
    const TTermInput input = CheckTermInput(drawing_, box_->text().toStdString(), range_);
    if (input.outcome == TTermInput::SyntaxError) {
        // setSelection takes a start and a length, so the end is converted: 3 to 7 marks four
        // characters.
        box_->setSelection(input.selection.start, input.selection.end - input.selection.start);
        Message(input.errorText, LoadText(kInputErrorCaption), MB_OK | MB_ICONSTOP);
        box_->setFocus();
        return;
    }
    if (input.outcome == TTermInput::InvalidValue) {
        Message(LoadText(kInvalidValue), LoadText(kInputErrorCaption), MB_OK | MB_ICONSTOP);
        return;
    }
    // A rejected term has returned above, so the caller's text and value keep their old contents.
    // Both are written before the command is posted, so its receiver finds the new ones.
    result_ = input.value;
    buffer_ = input.bufferText;
    if (links_.postCommand) {
        links_.postCommand(93);
    }
    EndDialog(IDOK);
}

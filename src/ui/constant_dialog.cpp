/*
 * Asks for one line of text in a modal dialog and returns it through the caller's buffer.
 * RunConstantDialog fills the box from the buffer and, after IDOK alone, copies back what
 * ButtonPressed stored in result_.
 */
#include "ui/constant_dialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "construct/dialog_rules_value.h"
#include "platform/messagebox.h"

namespace {

constexpr int kValueBox = 101;

}  // namespace

TConstantDialog::TConstantDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                                 const std::string& caption, const std::string& text,
                                 std::size_t bufferSize)
    : TDialogBase(env, helpContext, parent), box_(new QLineEdit(this)), bufferSize_(bufferSize) {
    setWindowTitle(QString::fromStdString(caption));
    Number(box_, kValueBox);
    // The test for 0 keeps the unsigned subtraction from wrapping. A size of 20 allows 19
    // characters, a size of 0 none. The limit is set before the text, so a longer starting text is
    // cut too.
    box_->setMaxLength(bufferSize > 0 ? static_cast<int>(bufferSize - 1) : 0);
    box_->setText(QString::fromStdString(text));
    box_->selectAll();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AddButton(IDOK, QStringLiteral("Okay"), true));
    buttons->addWidget(AddButton(IDCANCEL, QStringLiteral("Abbrechen")));
    layout->addLayout(buttons);
    box_->setFocus();
}

void TConstantDialog::ButtonPressed(int id) {
    if (id == IDOK) {
        // Set on OK only; after Cancel result_ is still empty.
        result_ = ConstantBufferText(box_->text().toStdString(), bufferSize_);
    }
    TDialogBase::ButtonPressed(id);
}

int RunConstantDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                      const std::string& caption, std::string& buffer, std::size_t bufferSize) {
    TConstantDialog dialog(env, helpContext, parent, caption, buffer, bufferSize);
    const int answer = dialog.Execute();
    if (answer == IDOK) {
        buffer = dialog.Result();
    }
    return answer;
}

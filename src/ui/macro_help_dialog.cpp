/*
 * Shows a title and a read-only text with a single button, whose press is left to the base class.
 */
#include "ui/macro_help_dialog.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/messagebox.h"

namespace {

constexpr int kText = 101;

}  // namespace

TMacroHelpDialog::TMacroHelpDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                                   const std::string& title, const std::string& text)
    : TDialogBase(env, helpContext, parent) {
    setWindowTitle(QString::fromStdString(title));
    auto* box = new QPlainTextEdit(this);
    Number(box, kText);
    box->setReadOnly(true);
    // Plain text keeps characters such as "<" as they are instead of reading them as markup.
    box->setPlainText(QString::fromStdString(text));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(AddButton(IDOK, QStringLiteral("Okay"), true));
}

void RunMacroHelpDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                        const std::string& title, const std::string& text) {
    TMacroHelpDialog dialog(env, helpContext, parent, title, text);
    // The answer is dropped, since closing this dialog decides nothing.
    dialog.Execute();
}

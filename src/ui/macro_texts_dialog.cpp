/*
 * Edits a macro's name and help text in two boxes. The constructor copies both texts out of the
 * macro, and they go back only when Okay is pressed and both boxes pass their check. The dialog
 * keeps a reference to the macro, which must therefore outlive it.
 */
#include "ui/macro_texts_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "macros/macro.h"
#include "macros/macro_dialog_rules.h"
#include "platform/messagebox.h"

namespace {

constexpr int kName = 301;
constexpr int kHelp = 306;

}  // namespace

TMacroTextsDialog::TMacroTextsDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                                     TMacro& macro)
    : TDialogBase(env, helpContext, parent),
      macro_(macro),
      name_(new QLineEdit(this)),
      help_(new QPlainTextEdit(this)) {
    setWindowTitle(QString::fromUtf8(macroTextsCaption));
    Number(name_, kName);
    Number(help_, kHelp);
    // The line edit enforces this limit itself, for typed and pasted text alike.
    name_->setMaxLength(static_cast<int>(kMaxMacroText));
    name_->setText(QString::fromStdString(macro.name));
    help_->setPlainText(QString::fromStdString(macro.helpText));
    // Tab belongs to the help text, not to the focus chain.
    help_->setTabChangesFocus(false);

    auto* layout = new QVBoxLayout(this);
    auto* nameLabel = new QLabel(QStringLiteral("&Name :"), this);
    nameLabel->setBuddy(name_);
    layout->addWidget(nameLabel);
    layout->addWidget(name_);
    auto* helpLabel = new QLabel(QStringLiteral("&Hilfetext:"), this);
    helpLabel->setBuddy(help_);
    layout->addWidget(helpLabel);
    layout->addWidget(help_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AddButton(IDOK, QStringLiteral("&Okay"), true));
    buttons->addWidget(AddButton(IDCANCEL, QStringLiteral("&Abbruch")));
    layout->addLayout(buttons);
    name_->setFocus();
}

void TMacroTextsDialog::ButtonPressed(int id) {
    if (id == IDOK) {
        // The help text is checked only once the name has passed, so one press refuses at most one
        // box. The macro is still untouched at this point.
        if (RefuseMisfit(name_) || RefuseMisfit(help_)) {
            return;
        }
        // Both texts are applied together, before the base class handles the button; Cancel skips
        // this step.
        ApplyMacroTexts(macro_, name_->text().toStdString(), help_->toPlainText().toStdString());
    }
    TDialogBase::ButtonPressed(id);
}

int RunMacroTextsDialog(const TDialogEnv& env, int helpContext, QWidget* parent, TMacro& macro) {
    TMacroTextsDialog dialog(env, helpContext, parent, macro);
    return dialog.Execute();
}

#pragma once
// MAKROTEXTE ("Makro-Beschreibung"): box 301 the macro's name, multi-line box 306 its help
// text, in which Tab inserts a tab character.

#include "ui/dialog_base.h"

class QLineEdit;
class QPlainTextEdit;
class TMacro;

class TMacroTextsDialog : public TDialogBase {
    Q_OBJECT

  public:
    TMacroTextsDialog(const TDialogEnv& env, int helpContext, QWidget* parent, TMacro& macro);

  protected:
    void ButtonPressed(int id) override;

  private:
    TMacro& macro_;
    QLineEdit* name_;
    QPlainTextEdit* help_;
};

// IDOK with the texts applied to the macro, or IDCANCEL with the macro unchanged.
int RunMacroTextsDialog(const TDialogEnv& env, int helpContext, QWidget* parent, TMacro& macro);

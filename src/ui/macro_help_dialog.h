#pragma once
// MAKRO_HILFE: the macro's help text in the read-only box 101 under the window title
// «Hilfe zum Makro "name"»; "Okay" closes it.

#include <string>

#include "ui/dialog_base.h"

class TMacroHelpDialog : public TDialogBase {
    Q_OBJECT

  public:
    TMacroHelpDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                     const std::string& title, const std::string& text);
};

void RunMacroHelpDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                        const std::string& title, const std::string& text);

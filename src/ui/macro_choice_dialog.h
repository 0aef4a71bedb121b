#pragma once
// AUSWAHL for macros ("Makro auswählen"): list 201 holds the names of all macros in list
// order, the last one selected on opening.

#include <string>
#include <vector>

#include "macros/macro_dialog_rules.h"
#include "ui/dialog_base.h"

class QListWidget;

class TMacroChoiceDialog : public TDialogBase {
    Q_OBJECT

  public:
    TMacroChoiceDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                       std::vector<std::string> names);

    // After OK the chosen entry's list index; −1 otherwise.
    int Selected() const { return selected_; }

  protected:
    void ButtonPressed(int id) override;

  private:
    int SelectedEntry() const;

    TMacroChoice choice_;
    QListWidget* list_;
    int selected_ = -1;
};

// The chosen list index, or −1 after Cancel.
int RunMacroChoiceDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                         std::vector<std::string> names);

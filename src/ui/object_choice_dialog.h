#pragma once
// AUSWAHL for objects ("Objekt auswählen"): the user picks one of several objects found under
// the mouse in list 201; the drawing marks the object the list selects.

#include <cstdint>
#include <vector>

#include "construct/dialog_rules_choice.h"
#include "ui/dialog_base.h"

class QListWidget;
class TDrawing;

class TObjectChoiceDialog : public TDialogBase {
    Q_OBJECT

  public:
    TObjectChoiceDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                        std::vector<std::int16_t>& candidates, TDrawing& drawing);

  protected:
    void ButtonPressed(int id) override;

  private:
    int SelectedEntry() const;

    TObjectChoice choice_;
    QListWidget* list_;
};

// On OK the candidate list holds the chosen object only; on Cancel it is empty. Returns IDOK or
// IDCANCEL.
int ChooseObject(const TDialogEnv& env, int helpContext, QWidget* parent,
                 std::vector<std::int16_t>& candidates, TDrawing& drawing);

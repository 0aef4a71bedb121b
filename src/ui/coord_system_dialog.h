#pragma once
// KOORD_SYSTEM ("Koordinatensystem ändern"): show or hide the coordinate system (box 101),
// mark grid points (three-state box 102, grey while the system is hidden) every 1, 2 or 5 cm
// (radio buttons 108 to 110).

#include "construct/dialog_rules_coord_system.h"
#include "ui/dialog_base.h"

class QCheckBox;
class QRadioButton;
class TDrawing;

class TCoordSystemDialog : public TDialogBase {
    Q_OBJECT

  public:
    TCoordSystemDialog(const TDialogEnv& env, int helpContext, QWidget* parent, TDrawing& drawing);

  protected:
    void ButtonPressed(int id) override;

  private:
    void ShowForm();

    TDrawing& drawing_;
    TCoordSystemForm form_;
    QCheckBox* visible_;
    QCheckBox* grid_;
    QRadioButton* spacing_[3];
};

// Command 241. On OK the drawing's coordinate system is changed; the caller repaints the
// drawing window completely. Returns IDOK or IDCANCEL.
int EditCoordinateSystem(const TDialogEnv& env, int helpContext, QWidget* parent,
                         TDrawing& drawing);

#pragma once
// PUNKT_KOORD ("Punktkoordinaten"): the two coordinates of a new point with fixed coordinates,
// in box 100 (x) and box 101 (y).

#include "ui/dialog_base.h"

class QLineEdit;

class TPointDialog : public TDialogBase {
    Q_OBJECT

  public:
    TPointDialog(const TDialogEnv& env, int helpContext, QWidget* parent, double x, double y);

    // After OK, the coordinates read.
    double X() const { return x_; }
    double Y() const { return y_; }

  protected:
    void ButtonPressed(int id) override;

  private:
    QLineEdit* xBox_;
    QLineEdit* yBox_;
    double x_;
    double y_;
};

// Command 149: on OK x and y hold the typed coordinates; a text that is no number keeps the
// dialog open with a message. Returns IDOK or IDCANCEL.
int RunPointDialog(const TDialogEnv& env, int helpContext, QWidget* parent, double& x, double& y);

/*
 * Asks for the two coordinates of a point. RunPointDialog passes in starting values, the
 * constructor shows them as text, and OK parses both boxes through ReadCoordinates. The numbers
 * reach the caller's variables only after the dialog has ended with IDOK.
 */
#include "ui/point_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "construct/dialog_rules_value.h"
#include "platform/messagebox.h"
#include "platform/strings.h"

namespace {

constexpr int kXBox = 100;
constexpr int kYBox = 101;
constexpr int kInputErrorCaption = 562;

}  // namespace

TPointDialog::TPointDialog(const TDialogEnv& env, int helpContext, QWidget* parent, double x,
                           double y)
    : TDialogBase(env, helpContext, parent),
      xBox_(new QLineEdit(this)),
      yBox_(new QLineEdit(this)),
      x_(x),
      y_(y) {
    setWindowTitle(QStringLiteral("Punktkoordinaten"));
    Number(xBox_, kXBox);
    Number(yBox_, kYBox);
    xBox_->setText(QString::fromStdString(PointCoordinateText(x)));
    yBox_->setText(QString::fromStdString(PointCoordinateText(y)));

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("x : "), xBox_);
    form->addRow(QStringLiteral("y :"), yBox_);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AddButton(IDOK, QStringLiteral("Okay"), true));
    buttons->addWidget(AddButton(IDCANCEL, QStringLiteral("Abbrechen")));
    layout->addLayout(buttons);
    xBox_->setFocus();
}

// Every button but OK goes to the base class. OK ends the dialog only when both texts can be read.
void TPointDialog::ButtonPressed(int id) {
    if (id != IDOK) {
        TDialogBase::ButtonPressed(id);
        return;
    }
    const std::optional<TCoordinates> read =
        ReadCoordinates(xBox_->text().toStdString(), yBox_->text().toStdString());
    if (!read) {
        // Both boxes keep their text, so the user can correct the entry and press OK again.
        Message("Sie müssen gültige numerische Konstanten\nfür die Koordinaten angeben.",
                LoadText(kInputErrorCaption), MB_OK | MB_ICONSTOP);
        return;
    }
    // Both members are set together from one successful reading, so X() and Y() never mix an old
    // and a new value.
    x_ = read->x;
    y_ = read->y;
    EndDialog(IDOK);
}

int RunPointDialog(const TDialogEnv& env, int helpContext, QWidget* parent, double& x, double& y) {
    TPointDialog dialog(env, helpContext, parent, x, y);
    const int answer = dialog.Execute();
    // After a cancel the caller's x and y stay untouched.
    if (answer == IDOK) {
        x = dialog.X();
        y = dialog.Y();
    }
    return answer;
}

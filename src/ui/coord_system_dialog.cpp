/*
 * Edits the coordinate system settings of a drawing through form_, which holds the state while the
 * dialog is open. A click is passed to the form, and ShowForm then writes the form's whole state
 * back to the controls, so the form decides what is ticked, not Qt. The drawing is changed only by
 * Apply on OK.
 */
#include "ui/coord_system_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/messagebox.h"

namespace {

constexpr int kVisibleBox = 101;
constexpr int kGridBox = 102;

}  // namespace

TCoordSystemDialog::TCoordSystemDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                                       TDrawing& drawing)
    : TDialogBase(env, helpContext, parent),
      drawing_(drawing),
      form_(drawing),
      visible_(new QCheckBox(QStringLiteral("Koordinatensystem sichtbar"), this)),
      grid_(new QCheckBox(QStringLiteral("Gitterpunkte markieren"), this)) {
    setWindowTitle(QStringLiteral("Koordinatensystem ändern"));
    Number(visible_, kVisibleBox);
    Number(grid_, kGridBox);
    // By itself Qt would step through grey on a click as well; ShowForm, called right after the
    // click, puts the form's state in its place.
    grid_->setTristate(true);
    auto* group = new QGroupBox(this);
    auto* radios = new QHBoxLayout(group);
    const char* texts[] = {"1 cm", "2 cm", "5 cm"};
    for (int i = 0; i < 3; ++i) {
        spacing_[i] = new QRadioButton(QString::fromUtf8(texts[i]), group);
        Number(spacing_[i], kGridButton1 + i);
        radios->addWidget(spacing_[i]);
        // Captured by value, since the handler runs after the loop variable is gone.
        const int id = kGridButton1 + i;
        // The signal clicked comes from the user and not from setChecked, so ShowForm can set the
        // buttons without calling these handlers again.
        connect(spacing_[i], &QRadioButton::clicked, this, [this, id] {
            form_.ClickSpacing(id);
            ShowForm();
        });
    }
    // The grid box depends on visibility, so the whole form is shown again and not just this box.
    connect(visible_, &QCheckBox::clicked, this, [this] {
        form_.ClickVisible();
        ShowForm();
    });
    connect(grid_, &QCheckBox::clicked, this, [this] {
        form_.ClickGrid();
        ShowForm();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(visible_);
    layout->addWidget(grid_);
    layout->addWidget(group);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AddButton(IDOK, QStringLiteral("Okay"), true));
    buttons->addWidget(AddButton(IDCANCEL, QStringLiteral("Abbrechen")));
    layout->addLayout(buttons);
    // Needs all the controls in place, so it comes last.
    ShowForm();
}

void TCoordSystemDialog::ShowForm() {
    visible_->setChecked(form_.Visible());
    switch (form_.GridBox()) {
        case TGridBoxState::Unticked:
            grid_->setCheckState(Qt::Unchecked);
            break;
        case TGridBoxState::Ticked:
            grid_->setCheckState(Qt::Checked);
            break;
        case TGridBoxState::Grey:
            grid_->setCheckState(Qt::PartiallyChecked);
            break;
    }
    for (int i = 0; i < 3; ++i) {
        // Exclusive buttons cannot all be unticked at once unless exclusivity is off a moment.
        spacing_[i]->setAutoExclusive(false);
        // At most one button matches; a number outside the three leaves all of them unticked.
        spacing_[i]->setChecked(form_.SpacingButton() == kGridButton1 + i);
        spacing_[i]->setAutoExclusive(true);
    }
}

void TCoordSystemDialog::ButtonPressed(int id) {
    if (id == IDOK) {
        // Must come before the base call, which ends the dialog. On Cancel the form is dropped
        // with the dialog and the drawing stays as it was.
        form_.Apply(drawing_);
    }
    TDialogBase::ButtonPressed(id);
}

int EditCoordinateSystem(const TDialogEnv& env, int helpContext, QWidget* parent,
                         TDrawing& drawing) {
    TCoordSystemDialog dialog(env, helpContext, parent, drawing);
    return dialog.Execute();
}

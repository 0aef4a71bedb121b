/*
 * Lets the user pick one of several candidate objects and reports each change of selection to
 * choice_, which works on the drawing. Rows follow choice_.Entries(), so row numbers serve as
 * entry indexes. Okay, Cancel and a double click all pass through ButtonPressed, which tells
 * choice_ the outcome before the dialog ends.
 */
#include "ui/object_choice_dialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/messagebox.h"
#include "platform/strings.h"

namespace {

constexpr int kList = 201;
constexpr int kCaution = 528;

}  // namespace

TObjectChoiceDialog::TObjectChoiceDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                                         std::vector<std::int16_t>& candidates, TDrawing& drawing)
    : TDialogBase(env, helpContext, parent),
      choice_(drawing, candidates),
      list_(new QListWidget(this)) {
    setWindowTitle(QStringLiteral("Objekt auswählen"));
    Number(list_, kList);
    for (const std::string& entry : choice_.Entries()) {
        list_->addItem(QString::fromStdString(entry));
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AddButton(IDOK, QStringLiteral("&Okay"), true));
    buttons->addWidget(AddButton(IDCANCEL, QStringLiteral("&Abbrechen")));
    layout->addLayout(buttons);

    // With no entries there is no row to select, and SelectedEntry gives -1.
    if (list_->count() > 0) {
        list_->setCurrentRow(0);
    }
    // The first row was selected before the connection below, so Select is not called for it; Open
    // comes first, and later changes go to Select.
    choice_.Open();
    connect(list_, &QListWidget::itemSelectionChanged, this,
            [this] { choice_.Select(SelectedEntry()); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { ButtonPressed(IDOK); });
    list_->setFocus();
}

int TObjectChoiceDialog::SelectedEntry() const {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->row(selected.front());
}

void TObjectChoiceDialog::ButtonPressed(int id) {
    if (id == IDOK) {
        // A refused choice, such as one with no row selected, brings the message and leaves the
        // dialog open.
        if (!choice_.Okay(SelectedEntry())) {
            Message("Sie müssen eines der Objekte in der Liste markieren!", LoadText(kCaution),
                    MB_OK | MB_ICONSTOP);
            return;
        }
        EndDialog(IDOK);
        return;
    }
    if (id == IDCANCEL) {
        // choice_ must hear of the cancelling too, because the caller expects an empty candidate
        // list afterwards.
        choice_.Cancel(SelectedEntry());
        EndDialog(IDCANCEL);
    }
}

int ChooseObject(const TDialogEnv& env, int helpContext, QWidget* parent,
                 std::vector<std::int16_t>& candidates, TDrawing& drawing) {
    TObjectChoiceDialog dialog(env, helpContext, parent, candidates, drawing);
    return dialog.Execute();
}

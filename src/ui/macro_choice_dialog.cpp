/*
 * Shows macro names in a list and returns the index of the chosen one. The rows follow
 * choice_.Entries(), so a row number is also an entry index. The Okay button and a double click
 * both end in ButtonPressed, where choice_ has the last word on the selection.
 */
#include "ui/macro_choice_dialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/messagebox.h"

namespace {

constexpr int kList = 201;

}  // namespace

TMacroChoiceDialog::TMacroChoiceDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                                       std::vector<std::string> names)
    : TDialogBase(env, helpContext, parent),
      choice_(std::move(names)),
      list_(new QListWidget(this)) {
    setWindowTitle(QString::fromUtf8(macroChoiceCaption));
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
    // A negative initial entry means that no row is preselected.
    if (choice_.InitialEntry() >= 0) {
        list_->setCurrentRow(choice_.InitialEntry());
    }
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { ButtonPressed(IDOK); });
    list_->setFocus();
}

int TMacroChoiceDialog::SelectedEntry() const {
    // The selection is asked, not the current row, because a list can have a current row that is
    // not selected.
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->row(selected.front());
}

void TMacroChoiceDialog::ButtonPressed(int id) {
    if (id == IDOK) {
        const int index = choice_.Okay(SelectedEntry(), Messages());
        // A negative index refuses the choice: the dialog stays open and selected_ keeps its -1.
        if (index < 0) {
            return;
        }
        selected_ = index;
        EndDialog(IDOK);
        return;
    }
    if (id == IDCANCEL) {
        EndDialog(IDCANCEL);
    }
}

int RunMacroChoiceDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                         std::vector<std::string> names) {
    TMacroChoiceDialog dialog(env, helpContext, parent, std::move(names));
    return dialog.Execute() == IDOK ? dialog.Selected() : -1;
}

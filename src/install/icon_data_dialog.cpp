/*
 * Builds the dialog's controls and keeps them in step with a TIconData. User events go to the
 * model first; Sync then copies its ticks, selection and name back into the widgets, so the model
 * decides what is shown. The flag syncing_ is set during that copying, so that signals and focus
 * events it causes are not taken for the user's. Create closes the dialog once the model reports
 * success.
 */
#include "install/icon_data_dialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "install/icon_data.h"
#include "install/install_qt_text.h"
#include "install/install_texts.h"
#include "platform/qt/title_space.h"

TIconDataDialog::TIconDataDialog(TIconData& model, QWidget* parent)
    : QDialog(parent),
      model_(model),
      existing_(new QRadioButton(QText(kTextExistingGroup), this)),
      fresh_(new QRadioButton(QText(kTextNewGroup), this)),
      list_(new QListWidget(this)),
      name_(new QLineEdit(this)) {
    setWindowTitle(QText(kCaptionIconData));
    KeepWideForTitle(*this);
    existing_->setObjectName("111");
    fresh_->setObjectName("112");
    list_->setObjectName("116");
    name_->setObjectName("115");
    // The rules decide which radio is ticked, not the buttons' own grouping.
    existing_->setAutoExclusive(false);
    fresh_->setAutoExclusive(false);
    name_->setMaxLength(int(TIconData::kGroupNameLength));
    // Row numbers are used directly as indexes into Groups(), so the list must keep the model's
    // order, and the model must be opened before the dialog is built.
    for (const std::string& g : model_.Groups()) {
        list_->addItem(QString::fromStdString(g));
    }
    auto* create = new QPushButton(QText(kTextCreateItem), this);
    create->setObjectName("1");
    create->setDefault(true);
    auto* none = new QPushButton(QText(kTextNoItemButton), this);
    none->setObjectName("2");

    auto* text = new QLabel(QText(kTextIconData), this);
    text->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(create);
    buttons->addWidget(none);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(existing_);
    layout->addWidget(list_);
    layout->addWidget(fresh_);
    layout->addWidget(name_);
    layout->addLayout(buttons);

    // The clicked signal comes from the user and not from setChecked, so Sync cannot set it off
    // and no guard is needed.
    connect(existing_, &QRadioButton::clicked, this, [this] {
        model_.Click111();
        Sync();
    });
    connect(fresh_, &QRadioButton::clicked, this, [this] {
        model_.Click112();
        Sync();
    });
    // This signal also fires when Sync changes the selection; without the guard that would come
    // back to the model as a user's choice.
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        if (!syncing_) {
            const QList<QListWidgetItem*> selected = list_->selectedItems();
            model_.ListNotified(selected.isEmpty() ? -1 : list_->row(selected.front()));
            Sync();
        }
    });
    // Unlike textChanged, textEdited is not sent for setText, so Sync does not loop back here.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) {
        model_.NameBoxNotified(t.toStdString());
        Sync();
    });
    name_->installEventFilter(this);
    list_->installEventFilter(this);
    connect(create, &QPushButton::clicked, this, &TIconDataDialog::Create);
    connect(none, &QPushButton::clicked, this, &QDialog::reject);
    // Shows the state that Open left before the user does anything.
    Sync();
}

bool TIconDataDialog::eventFilter(QObject* watched, QEvent* event) {
    // Entering the box or the list notifies as the old controls did.
    if (event->type() == QEvent::FocusIn && !syncing_) {
        if (watched == name_) {
            model_.NameBoxNotified(name_->text().toStdString());
            Sync();
        } else if (watched == list_) {
            // Passing the model's own selection back ticks 111 without choosing a row: coming from
            // 112 it is -1, and the list stays without a selection.
            model_.ListNotified(model_.Selection());
            Sync();
        }
    }
    // The event is passed on, so the control still gets its focus handling.
    return QDialog::eventFilter(watched, event);
}

void TIconDataDialog::Sync() {
    syncing_ = true;
    existing_->setChecked(model_.Ticked111());
    fresh_->setChecked(model_.Ticked112());
    if (model_.Selection() >= 0) {
        list_->setCurrentRow(model_.Selection());
    } else {
        list_->clearSelection();
    }
    const QString name = QString::fromStdString(model_.NewName());
    // Setting an equal text would still move the cursor to the end and disturb typing in the
    // middle of the name.
    if (name_->text() != name) {
        name_->setText(name);
    }
    syncing_ = false;
}

void TIconDataDialog::Create() {
    // After false the dialog stays open with its state, so the user can correct the choice or
    // decline.
    if (model_.CreateItems()) {
        accept();
    }
}

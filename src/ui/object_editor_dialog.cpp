/*
 * Lets the user rename one object and choose whether its label shows. EditObject finds the object
 * by number and runs the dialog on it, and the OK button leads to Okay, which checks the text and
 * hands it to ApplyObjectName only when nothing is refused. The dialog keeps a reference to the
 * object, so the object has to outlive it.
 */
#include "ui/object_editor_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "construct/dialog_rules_object.h"
#include "model/drawing.h"
#include "platform/cp1252.h"
#include "platform/messagebox.h"
#include "platform/strings.h"

namespace {

constexpr int kNameBox = 301;
constexpr int kShowNameBox = 303;
constexpr int kInfoButton = 314;
constexpr int kInputErrorCaption = 562;

}  // namespace

TObjectEditorDialog::TObjectEditorDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                                         TGeoObject& object)
    : TDialogBase(env, helpContext, parent),
      object_(object),
      name_(new QLineEdit(this)),
      showName_(new QCheckBox(QStringLiteral("Name anzeigen"), this)) {
    setWindowTitle(QStringLiteral("Objekt benennen"));
    Number(name_, kNameBox);
    Number(showName_, kShowNameBox);
    name_->setMaxLength(static_cast<int>(kObjectNameCapacity));
    name_->setText(QString::fromStdString(object.NameText()));
    name_->selectAll();
    // Ticked whatever the label shows now: naming usually means showing the name.
    showName_->setChecked(true);

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Name:"), name_);
    layout->addLayout(form);
    layout->addWidget(showName_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AddButton(IDOK, QStringLiteral("Ok"), true));
    buttons->addWidget(AddButton(IDCANCEL, QStringLiteral("Abbrechen")));
    buttons->addWidget(AddButton(kInfoButton, QStringLiteral("Info...")));
    layout->addLayout(buttons);
    name_->setFocus();
}

// OK is caught here, so a refused name can keep the dialog open. Info describes the object as it
// stands, without the name being typed.
void TObjectEditorDialog::ButtonPressed(int id) {
    if (id == IDOK) {
        Okay();
        return;
    }
    if (id == kInfoButton) {
        Message(ObjectInfoText(object_), ObjectInfoCaption(object_), MB_OK);
        return;
    }
    TDialogBase::ButtonPressed(id);
}

void TObjectEditorDialog::Okay() {
    const std::string name = name_->text().toStdString();
    const TNameCheck check = CheckObjectName(object_.Drawing(), object_, name);
    if (check.outcome == TNameCheck::InvalidCharacter) {
        // The box counts UTF-16 units.
        const int start =
            static_cast<int>(QString::fromStdString(Utf8Left(name, check.position)).size());
        // Length is the prefix with the refused character less the prefix before it: 1 for most
        // characters, 2 for one that needs a surrogate pair.
        const int length =
            static_cast<int>(QString::fromStdString(Utf8Left(name, check.position + 1)).size()) -
            start;
        // Selected before the message appears, so the user sees which character is meant and can
        // type over it afterwards.
        name_->setSelection(start, length);
        Message("Der Name enthält ein ungültiges Zeichen.", LoadText(kInputErrorCaption),
                MB_OK | MB_ICONSTOP);
        name_->setFocus();
        return;
    }
    if (check.outcome == TNameCheck::Duplicate) {
        name_->selectAll();
        Message("Dieser Name wurde schon für ein anderes Objekt verwendet.",
                LoadText(kInputErrorCaption), MB_OK | MB_ICONSTOP);
        name_->setFocus();
        return;
    }
    // The box starts ticked, so an empty name that passed the check has to clear it; otherwise a
    // label with no text would be asked for.
    if (name.empty()) {
        showName_->setChecked(false);
    }
    ApplyObjectName(object_, name, showName_->isChecked());
    EndDialog(IDOK);
}

int EditObject(const TDialogEnv& env, int helpContext, QWidget* parent, TDrawing& drawing,
               std::int16_t number) {
    // The number may match no object. That ends like a cancel, before a dialog is built.
    TGeoObject* object = drawing.ObjectByNumber(number);
    if (!object) {
        return IDCANCEL;
    }
    TObjectEditorDialog dialog(env, helpContext, parent, *object);
    return dialog.Execute();
}

/*
 * Builds the options dialog and carries values between its controls and the live display settings.
 * Fill writes the settings into the controls and Form reads the controls back, both by way of a
 * TOptionsForm. The texts are judged only in StoreOptions and SaveUserOptions, which answer with
 * the number of a refused box or 0. Controls are looked up by number instead of being kept as
 * members, so each must be numbered before Fill or Form runs.
 */
#include "ui/options_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/messagebox.h"
#include "settings/display_settings.h"
#include "settings/options_form.h"
#include "settings/settings_file.h"

namespace {

constexpr int optionsCommand = 231;
constexpr int orientationBox = 407;
constexpr int autoDeleteBox = 408;
constexpr int noErasuresBox = 410;
constexpr int loadStandardButton = 235;
constexpr int loadUserButton = 236;
constexpr int saveUserButton = 237;
constexpr int textCapacity = 255;

// Entry i labels box firstOptionBox + i and belongs to form.boxes[i]. With boxes numbered from
// 401, entry 2 stands beside box 403. Changing the order here alone would put labels beside the
// wrong values.
const char* const boxLabels[optionBoxCount] = {
    "Zoomfaktor:",
    "Punktgröße:",
    "Mausfangbereich:",
    "Radius des Winkelbogens:",
    "Genauigkeit beim Winkelvergleich:",
    "Minimaler Abstand von Ortslinienpunkten:",
};

}  // namespace

// The path is copied, but the settings are held by reference: they must outlive the dialog, and
// the buttons work on the caller's object directly.
TOptionsDialog::TOptionsDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                               const std::string& iniPath, TDisplaySettings& settings)
    : TDialogBase(env, helpContext, parent), iniPath_(iniPath), settings_(settings) {
    setWindowTitle(QStringLiteral("Einstellungen für die Objekt-Darstellung"));
    auto* boxes = new QGridLayout;
    for (int i = 0; i < optionBoxCount; ++i) {
        auto* edit = new QLineEdit(this);
        Number(edit, firstOptionBox + i);
        edit->setMaxLength(textCapacity);
        auto* label = new QLabel(QString::fromUtf8(boxLabels[i]), this);
        label->setBuddy(edit);
        boxes->addWidget(label, i, 0);
        boxes->addWidget(edit, i, 1);
    }
    auto* checks = new QVBoxLayout;
    const std::pair<int, const char*> checkBoxes[] = {
        {orientationBox, "Winkelorientierung berücksichtigen"},
        {autoDeleteBox, "Ortslinien automatisch löschen"},
        {noErasuresBox, "Auslöschungen vermeiden"},
    };
    for (const auto& [id, text] : checkBoxes) {
        auto* check = new QCheckBox(QString::fromUtf8(text), this);
        Number(check, id);
        checks->addWidget(check);
    }
    auto* loadButtons = new QVBoxLayout;
    loadButtons->addWidget(
        AddButton(loadStandardButton, QStringLiteral("Standardeinstellungen laden")));
    loadButtons->addWidget(
        AddButton(loadUserButton, QStringLiteral("Benutzereinstellungen laden")));
    loadButtons->addWidget(
        AddButton(saveUserButton, QStringLiteral("Benutzereinstellungen speichern")));
    auto* endButtons = new QHBoxLayout;
    endButtons->addStretch();
    endButtons->addWidget(AddButton(IDOK, QStringLiteral("Okay"), true));
    endButtons->addWidget(AddButton(IDCANCEL, QStringLiteral("Abbrechen")));

    auto* middle = new QHBoxLayout;
    middle->addLayout(checks);
    middle->addLayout(loadButtons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addLayout(middle);
    layout->addLayout(endButtons);
    // Comes last because Fill looks up every text box and check box by the number given above.
    Fill();
}

// Replaces whatever the user has typed with the current settings. The formatted numbers are
// trimmed so that no padding shows in the boxes.
void TOptionsDialog::Fill() {
    const TOptionsForm form = OptionsForm(settings_);
    for (int i = 0; i < optionBoxCount; ++i) {
        Control<QLineEdit>(firstOptionBox + i)
            ->setText(QString::fromStdString(form.boxes[static_cast<std::size_t>(i)]).trimmed());
    }
    Control<QCheckBox>(orientationBox)->setChecked(form.angleOrientation);
    Control<QCheckBox>(autoDeleteBox)->setChecked(form.autoDeleteLoci);
    Control<QCheckBox>(noErasuresBox)->setChecked(form.noErasures);
}

// Takes the texts as typed, without parsing them, so the result may hold entries that are later
// refused.
TOptionsForm TOptionsDialog::Form() const {
    TOptionsForm form;
    for (int i = 0; i < optionBoxCount; ++i) {
        form.boxes[static_cast<std::size_t>(i)] =
            Control<QLineEdit>(firstOptionBox + i)->text().toStdString();
    }
    form.angleOrientation = Control<QCheckBox>(orientationBox)->isChecked();
    form.autoDeleteLoci = Control<QCheckBox>(autoDeleteBox)->isChecked();
    form.noErasures = Control<QCheckBox>(noErasuresBox)->isChecked();
    return form;
}

// Zero means nothing was refused and leaves the focus alone. Any other number has to be that of a
// text box, since the control is fetched as a QLineEdit.
void TOptionsDialog::FocusRefused(int control) {
    if (control != 0) {
        Control<QLineEdit>(control)->setFocus();
    }
}

void TOptionsDialog::ButtonPressed(int id) {
    switch (id) {
        case IDOK: {
            // Only a result of 0 ends the dialog. After a refusal it stays open with the typed
            // texts intact, so the user can correct the box that has the focus.
            const int refused = StoreOptions(Form(), settings_, Messages());
            FocusRefused(refused);
            if (refused == 0) {
                EndDialog(IDOK);
            }
            break;
        }
        case loadStandardButton:
            LoadSettings(iniPath_, "STANDARD", settings_);
            // Without this refill the controls would still show the old values, and a later OK
            // would store those over the set just loaded.
            Fill();
            Message(
                "Die Einstellungen für die Objektdarstellung wurden auf ihre Standardwerte "
                "zurückgesetzt.",
                "Okay", MB_OK | MB_ICONINFORMATION);
            break;
        case loadUserButton:
            // Works like the standard set, but reads the USER section; unsaved entries in the
            // boxes are lost here too.
            LoadSettings(iniPath_, "USER", settings_);
            Fill();
            Message("Die Benutzereinstellungen wurden geladen.", "Okay",
                    MB_OK | MB_ICONINFORMATION);
            break;
        case saveUserButton:
            // Saves what the controls show now, not what was last stored, and leaves the dialog
            // open whether or not a box was refused.
            FocusRefused(SaveUserOptions(Form(), iniPath_, settings_, Messages()));
            break;
        default:
            TDialogBase::ButtonPressed(id);
    }
}

int RunOptionsDialog(const TDialogEnv& env, QWidget* parent, const std::string& iniPath,
                     TDisplaySettings& settings) {
    // The menu command number also serves as the help context.
    TOptionsDialog dialog(env, optionsCommand, parent, iniPath, settings);
    return dialog.Execute();
}

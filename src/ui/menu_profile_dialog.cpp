/*
 * Offers the menu profiles in a drop-down list and stores the position of the chosen one in the
 * caller's settings. settings_ is a reference, so Okay writes straight into them, while Cancel
 * goes to the base class without touching them.
 */
#include "ui/menu_profile_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdint>

#include "platform/messagebox.h"
#include "settings/display_settings.h"
#include "settings/menu_profile_choice.h"

namespace {

constexpr int chooseMenuCommand = 91;
constexpr int profileList = 201;

}  // namespace

TMenuProfileDialog::TMenuProfileDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                                       const std::string& iniPath, TDisplaySettings& settings)
    : TDialogBase(env, helpContext, parent), settings_(settings) {
    setWindowTitle(QStringLiteral("Menü-Konfiguration auswählen"));
    auto* list = new QComboBox(this);
    Number(list, profileList);
    // The same entries fill the list and serve to find the current profile, so the index found
    // fits the rows.
    const std::vector<std::string> entries = MenuProfileEntries(iniPath);
    for (const std::string& entry : entries) {
        list->addItem(QString::fromStdString(entry));
    }
    list->setCurrentIndex(MenuProfileEntry(entries, settings.profileNumber));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(AddButton(IDOK, QStringLiteral("Okay"), true));
    buttons->addWidget(AddButton(IDCANCEL, QStringLiteral("Abbrechen")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addLayout(buttons);
}

void TMenuProfileDialog::ButtonPressed(int id) {
    if (id == IDOK) {
        const int selected = Control<QComboBox>(profileList)->currentIndex();
        // An empty drop-down list has the index -1; Okay then does nothing and the dialog stays
        // open.
        if (selected >= 0) {
            // The position itself is the number: choosing the third entry stores 2. It is narrowed
            // to 16 bits.
            settings_.profileNumber = static_cast<std::int16_t>(selected);
            EndDialog(IDOK);
        }
        return;
    }
    TDialogBase::ButtonPressed(id);
}

int RunMenuProfileDialog(const TDialogEnv& env, QWidget* parent, const std::string& iniPath,
                         TDisplaySettings& settings) {
    TMenuProfileDialog dialog(env, chooseMenuCommand, parent, iniPath, settings);
    return dialog.Execute();
}

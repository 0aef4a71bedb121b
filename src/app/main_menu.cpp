/*
 * Turns the menu table into pop-ups and actions on a menu bar, keeping actions by command number
 * and pop-ups by table position. A triggered action hands its number to the one callback; a menu
 * profile enables or greys items through the same numbers, and a number without an item is
 * ignored.
 */
#include "app/main_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/main_menu_table.h"

TMainMenu::TMainMenu(QMenuBar& bar, std::function<void(int command)> onCommand) {
    for (const TMenuPopup& popup : MainMenuTable()) {
        QMenu* menu = bar.addMenu(QString::fromUtf8(popup.text));
        popups_.push_back(menu);
        // The Makro menu ends with a separator above the macros loaded later.
        menu->setSeparatorsCollapsible(false);
        for (const TMenuItem& item : popup.items) {
            if (item.command == 0) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(QString::fromUtf8(item.text));
            const int command = item.command;
            QObject::connect(action, &QAction::triggered, action,
                             [onCommand, command] { onCommand(command); });
            // Command numbers must be unique in the table: of two items sharing one, just the
            // later could be greyed.
            actions_[command] = action;
        }
    }
}

void TMainMenu::EnableCommand(int command) {
    if (QAction* action = Action(command)) {
        action->setEnabled(true);
    }
}

void TMainMenu::GreyCommand(int command) {
    if (QAction* action = Action(command)) {
        action->setEnabled(false);
    }
}

QAction* TMainMenu::Action(int command) const {
    const auto it = actions_.find(command);
    return it == actions_.end() ? nullptr : it->second;
}

// Negative or too large indexes give null.
QMenu* TMainMenu::Popup(int index) const {
    return index >= 0 && index < static_cast<int>(popups_.size()) ? popups_[index] : nullptr;
}

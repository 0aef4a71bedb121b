#pragma once
// The main menu built from HAUPTMENUE on a menu bar. Each item reports its command number;
// a menu profile greys items by command.

#include <QObject>
#include <functional>
#include <map>

#include "settings/profile_menu.h"

class QAction;
class QMenu;
class QMenuBar;

class TMainMenu : public TProfileMenu {
  public:
    TMainMenu(QMenuBar& bar, std::function<void(int command)> onCommand);

    void EnableCommand(int command) override;
    void GreyCommand(int command) override;

    // The item of a command, null when the menu has none.
    QAction* Action(int command) const;
    QMenu* Popup(int index) const;

  private:
    std::map<int, QAction*> actions_;
    std::vector<QMenu*> popups_;
};

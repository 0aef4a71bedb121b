#pragma once
// The commands that change the program's settings: OPTIONEN (231) and the choice of the menu
// profile (91).

class TMainWindow;
class TProfileToolbar;

class TSettingsCommands {
  public:
    TSettingsCommands(TMainWindow& window, TProfileToolbar& toolbar)
        : window_(window), toolbar_(toolbar) {}

    // False for a command that is not one of the two.
    bool Command(int command);

  private:
    void Options();
    void MenuProfile();

    TMainWindow& window_;
    TProfileToolbar& toolbar_;
};

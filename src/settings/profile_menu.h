#pragma once
// What a menu profile needs of the main menu: greying and enabling a command by its number,
// wherever its item sits.

class TProfileMenu {
  public:
    virtual ~TProfileMenu() = default;
    virtual void EnableCommand(int command) = 0;
    virtual void GreyCommand(int command) = 0;
};

#pragma once
// Choosing the active menu profile: the entries of the dialog CHOOSE_MENU and menu command 91,
// which applies the chosen profile in place of the one that was active.

#include <functional>
#include <string>
#include <vector>

struct TDisplaySettings;
class TProfileMenu;
class TProfileToolbar;

// "Standard  ( Alle Befehle verfügbar )", then the names of profiles 1, 2, … up to the first
// one without a name: entry n stands for profile n.
std::vector<std::string> MenuProfileEntries(const std::string& iniPath);

// The entry to select for a profile number; −1 when the list has no such entry.
int MenuProfileEntry(const std::vector<std::string>& entries, int profileNumber);

// Command 91 once the caller has ended any command mode and marked mode 91 as active (and
// after it returns to the idle mode): runDialog runs CHOOSE_MENU, which sets profileNumber
// when it ends with OK. Then the profile that was active gives way to the new one. True when
// the dialog ended with OK.
bool ChooseMenuProfile(const std::string& iniPath, TDisplaySettings& settings,
                       const std::function<bool()>& runDialog, TProfileMenu& menu,
                       TProfileToolbar& toolbar);

#pragma once
// Menu profiles: named lists of commands that are greyed in the menu, and whose toolbar
// buttons are hidden, while the profile is active. Profile 0 restricts nothing; the numbered
// profiles 1 to 99 live in the sections "PROFILNAMEN" and "PROFILE" of the settings file.

#include <string>
#include <string_view>
#include <vector>

class TProfileMenu;
class TProfileToolbar;

constexpr int maxProfileNumber = 99;
constexpr int maxProfileLines = 9;
// The toolbar pages whose masks a profile sets.
constexpr int profileToolbarPages = 10;

// "P01" for profile 1.
std::string ProfileNameKey(int profile);
// "P0102" for line 2 of profile 1.
std::string ProfileLineKey(int profile, int line);

// The commands of one profile line: decimal numbers between blanks, leading zeros allowed.
// A number that reads as 0 names no command; any other character counts as a blank.
std::vector<int> ParseProfileLine(std::string_view line);

// The commands of every line of the profile, from line 01 up to the first missing line.
std::vector<int> ProfileCommands(const std::string& iniPath, int profile);

// True for 0, and for a profile whose name is not empty.
bool ProfileExists(const std::string& iniPath, int profile);

// The names of profiles 1, 2, … up to the first one without a name.
std::vector<std::string> ProfileNames(const std::string& iniPath);

// Re-enables the commands of the old profile, then greys those of the new one and shows on
// each toolbar page every button except those of greyed commands. Nothing when both are equal.
bool ApplyProfile(const std::string& iniPath, int oldProfile, int newProfile, TProfileMenu& menu,
                  TProfileToolbar& toolbar);

// The four profiles of a fresh installation. Stops at the first write that fails.
bool WriteDefaultProfiles(const std::string& iniPath);

// The profile that the last switch such as /C2, -c:3 or /C=0 names, when that profile exists;
// otherwise current.
int ProfileFromCommandLine(const std::string& iniPath, const std::vector<std::string>& params,
                           int current);

/*
 * Reads numbered command lists from the settings file and turns them into greyed menu items and
 * toolbar masks. ProfileCommands joins what ParseProfileLine extracts from each line, and
 * ApplyProfile calls it twice, once to undo the old list and once to impose the new one. Nothing
 * is cached between switches, so undoing relies on the file still holding the lines that were
 * applied.
 */
#include "settings/menu_profiles.h"

#include <cstdint>
#include <cstdio>
#include <utility>

#include "platform/profile.h"
#include "settings/profile_menu.h"
#include "settings/profile_toolbar.h"
#include "settings/toolbar_commands.h"

namespace {

const char namesSection[] = "PROFILNAMEN";
const char linesSection[] = "PROFILE";

// A profile line is read with at most this many characters.
constexpr std::size_t lineCapacity = 79;
// Command numbers are 16-bit.
constexpr int maxCommand = 32767;

bool IsNumbered(int profile) {
    return profile >= 1 && profile <= maxProfileNumber;
}

}  // namespace

std::string ProfileNameKey(int profile) {
    char key[16];
    std::snprintf(key, sizeof key, "P%02d", profile);
    return key;
}

std::string ProfileLineKey(int profile, int line) {
    char key[16];
    std::snprintf(key, sizeof key, "P%02d%02d", profile, line);
    return key;
}

std::vector<int> ParseProfileLine(std::string_view line) {
    std::vector<int> commands;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] < '0' || line[i] > '9') {
            ++i;
            continue;
        }
        // A run of digits too long for a command number names none.
        int number = 0;
        for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
            // Past maxCommand the number stays as it is while the loop still consumes the digits:
            // 327680 grows to 32768, the last 0 is skipped, and the test below drops it. The
            // largest value reached is 327679, so the int cannot overflow.
            number = number > maxCommand ? number : number * 10 + (line[i] - '0');
        }
        if (number > 0 && number <= maxCommand) {
            commands.push_back(number);
        }
    }
    return commands;
}

std::vector<int> ProfileCommands(const std::string& iniPath, int profile) {
    std::vector<int> commands;
    // Profile 0 gives an empty list here, which is why switching to it greys nothing and switching
    // away from it enables nothing.
    if (!IsNumbered(profile)) {
        return commands;
    }
    for (int line = 1; line <= maxProfileLines; ++line) {
        // An empty line ends the profile as a missing one does.
        const std::string value = GetProfileString(iniPath, linesSection,
                                                   ProfileLineKey(profile, line), "", lineCapacity);
        if (value.empty()) {
            break;
        }
        const std::vector<int> more = ParseProfileLine(value);
        commands.insert(commands.end(), more.begin(), more.end());
    }
    return commands;
}

bool ProfileExists(const std::string& iniPath, int profile) {
    if (profile == 0) {
        return true;
    }
    return IsNumbered(profile) &&
           !GetProfileString(iniPath, namesSection, ProfileNameKey(profile), "").empty();
}

std::vector<std::string> ProfileNames(const std::string& iniPath) {
    std::vector<std::string> names;
    for (int profile = 1; profile <= maxProfileNumber; ++profile) {
        std::string name = GetProfileString(iniPath, namesSection, ProfileNameKey(profile), "");
        if (name.empty()) {
            break;
        }
        names.push_back(std::move(name));
    }
    return names;
}

bool ApplyProfile(const std::string& iniPath, int oldProfile, int newProfile, TProfileMenu& menu,
                  TProfileToolbar& toolbar) {
    if (oldProfile == newProfile) {
        return true;
    }
    // Enabling comes first: a command in both lists has to end up greyed, and the reverse order
    // would enable it again.
    for (int command : ProfileCommands(iniPath, oldProfile)) {
        menu.EnableCommand(command);
    }
    // One word per page, with a set bit for a button to hide. A greyed command on page 2, button 3
    // sets bit 2 of hidden[1]. The rows must name pages 1 to 10 and buttons 1 to 32, or the index
    // or the shift leaves its range.
    std::uint32_t hidden[profileToolbarPages] = {};
    for (int command : ProfileCommands(iniPath, newProfile)) {
        menu.GreyCommand(command);
        if (const TToolButtonCommand* row = ToolButtonOfCommand(command)) {
            hidden[row->page - 1] |= std::uint32_t{1} << (row->button - 1);
        }
    }
    for (int page = 1; page <= profileToolbarPages; ++page) {
        // Pages with nothing to hide get a full mask too, which brings back the buttons that the
        // old profile had hidden.
        toolbar.SetMask(page, ~hidden[page - 1]);
    }
    return true;
}

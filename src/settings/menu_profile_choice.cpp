/*
 * Builds the list of selectable profiles and carries out the change from the active one to the
 * chosen one. The unrestricted profile stands in front of the numbered ones, so an index into the
 * list is also a profile number.
 */
#include "settings/menu_profile_choice.h"

#include <utility>

#include "settings/display_settings.h"
#include "settings/menu_profiles.h"

std::vector<std::string> MenuProfileEntries(const std::string& iniPath) {
    std::vector<std::string> entries{"Standard  ( Alle Befehle verfügbar )"};
    for (std::string& name : ProfileNames(iniPath)) {
        entries.push_back(std::move(name));
    }
    return entries;
}

int MenuProfileEntry(const std::vector<std::string>& entries, int profileNumber) {
    return profileNumber >= 0 && profileNumber < static_cast<int>(entries.size()) ? profileNumber
                                                                                  : -1;
}

bool ChooseMenuProfile(const std::string& iniPath, TDisplaySettings& settings,
                       const std::function<bool()>& runDialog, TProfileMenu& menu,
                       TProfileToolbar& toolbar) {
    // Must be read before the dialog runs: the dialog overwrites profileNumber, and ApplyProfile
    // needs the previous number to re-enable its commands.
    const int old = settings.profileNumber;
    if (!runDialog()) {
        return false;
    }
    ApplyProfile(iniPath, old, settings.profileNumber, menu, toolbar);
    return true;
}

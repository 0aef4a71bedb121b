/*
 * Checks the list of menu profiles offered for choice and the switch from one profile to another.
 * The list comes from the names in the settings file, and a profile number is mapped to its place
 * in that list. ChooseMenuProfile takes a callback in place of the dialog: it either stores a new
 * number in the settings and returns true, or returns false to cancel. Two recording classes take
 * the menu and toolbar calls, and the tests read their state.
 */
#include "settings/menu_profile_choice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/profile.h"
#include "settings/display_settings.h"
#include "settings/menu_profiles.h"
#include "settings/profile_menu.h"
#include "settings/profile_toolbar.h"
#include "settings_fixture.h"

namespace {

class TMenuState : public TProfileMenu {
  public:
    void EnableCommand(int command) override {
        greyed.erase(command);
        ++calls;
    }
    void GreyCommand(int command) override {
        greyed.insert(command);
        ++calls;
    }
    std::set<int> greyed;
    int calls = 0;
};

class TToolbarState : public TProfileToolbar {
  public:
    void SetMask(int page, std::uint32_t mask) override { masks[page] = mask; }
    std::map<int, std::uint32_t> masks;
};

using MenuProfileChoice = SettingsDir;

TEST_F(MenuProfileChoice, EntriesAreTheStandardAndTheNamesUpToTheFirstGap) {
    for (const char* key : {"P01", "P02", "P03", "P05"}) {
        ASSERT_TRUE(WriteProfileString(ini_, "PROFILNAMEN", key, std::string("Profil ") + key));
    }
    const std::vector<std::string> entries = MenuProfileEntries(ini_);
    EXPECT_EQ(entries, (std::vector<std::string>{"Standard  ( Alle Befehle verfügbar )",
                                                 "Profil P01", "Profil P02", "Profil P03"}));
    EXPECT_EQ(MenuProfileEntry(entries, 0), 0);
    EXPECT_EQ(MenuProfileEntry(entries, 3), 3);
    // Four entries have the places 0 to 3, so 4 is outside the list and gives -1.
    EXPECT_EQ(MenuProfileEntry(entries, 4), -1);
    EXPECT_EQ(MenuProfileEntry(entries, -1), -1);
    EXPECT_EQ(MenuProfileEntries(Path("fehlt.ini")).size(), 1u);
}

TEST_F(MenuProfileChoice, TheChosenProfileReplacesTheActiveOne) {
    ASSERT_TRUE(WriteDefaultProfiles(ini_));
    TDisplaySettings settings;
    TMenuState menu;
    TToolbarState toolbar;
    settings.profileNumber = 3;
    ApplyProfile(ini_, 0, 3, menu, toolbar);
    ASSERT_TRUE(menu.greyed.count(133));

    const auto choose = [&](int profile) {
        // The number is captured by value because the returned lambda runs after choose has ended.
        return [&settings, profile] {
            settings.profileNumber = static_cast<std::int16_t>(profile);
            return true;
        };
    };
    EXPECT_TRUE(ChooseMenuProfile(ini_, settings, choose(4), menu, toolbar));
    EXPECT_EQ(settings.profileNumber, 4);
    // 133 and 134 are in the list of profile 3 but not in that of 4; 128 is in both and ends up
    // greyed.
    EXPECT_FALSE(menu.greyed.count(133));
    EXPECT_FALSE(menu.greyed.count(134));
    EXPECT_TRUE(menu.greyed.count(128));

    // Cancel leaves everything as it is.
    const int calls = menu.calls;
    EXPECT_FALSE(ChooseMenuProfile(
        ini_, settings, [] { return false; }, menu, toolbar));
    EXPECT_EQ(menu.calls, calls);
    EXPECT_EQ(settings.profileNumber, 4);

    EXPECT_TRUE(ChooseMenuProfile(ini_, settings, choose(1), menu, toolbar));
    EXPECT_TRUE(menu.greyed.count(91));  // locked: the command that would leave it is greyed
    // A clear bit hides a button, so the complement 0x7F means that buttons 1 to 7 are hidden.
    EXPECT_EQ(~toolbar.masks.at(4), 0x7Fu);

    EXPECT_TRUE(ChooseMenuProfile(ini_, settings, choose(0), menu, toolbar));
    EXPECT_TRUE(menu.greyed.empty());
    EXPECT_EQ(toolbar.masks.at(2), 0xFFFFFFFFu);
}

}  // namespace

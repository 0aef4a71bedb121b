/*
 * Checks how profiles are stored in the settings file, read back as command numbers and applied to
 * the menu and the toolbar. ApplyProfile gets the old and the new profile number, enables the
 * commands of the old one, greys those of the new one and sets a mask for each of ten toolbar
 * pages. The fake menu and toolbar record this. The fixture writes the default profiles first, and
 * tests that need other contents replace the file. The last test covers the choice of a profile by
 * a command line switch.
 */
#include "settings/menu_profiles.h"

#include <cstdint>
#include <map>
#include <set>
#include <utility>

#include "settings/profile_menu.h"
#include "settings/profile_toolbar.h"
#include "settings_fixture.h"

namespace {

// Greyed commands as a set, and every call in order.
class TFakeMenu : public TProfileMenu {
  public:
    void EnableCommand(int command) override {
        greyed.erase(command);
        calls.emplace_back('E', command);
    }
    void GreyCommand(int command) override {
        greyed.insert(command);
        calls.emplace_back('G', command);
    }
    std::set<int> greyed;
    std::vector<std::pair<char, int>> calls;
};

class TFakeToolbar : public TProfileToolbar {
  public:
    void SetMask(int page, std::uint32_t mask) override {
        pages.push_back(page);
        masks[page] = mask;
    }
    // The buttons 1 to 32 of the page whose bit is clear.
    std::set<int> Hidden(int page) const {
        std::set<int> hidden;
        for (int b = 1; b <= 32; ++b) {
            // Button b belongs to bit b - 1: button 1 is tested with 0x1 and button 32 with
            // 0x80000000. The unsigned operand keeps the shift into the top bit well defined.
            if ((masks.at(page) & (std::uint32_t{1} << (b - 1))) == 0) {
                hidden.insert(b);
            }
        }
        return hidden;
    }
    std::vector<int> pages;
    std::map<int, std::uint32_t> masks;
};

std::set<int> Range(int from, int to) {
    std::set<int> s;
    for (int i = from; i <= to; ++i) {
        s.insert(i);
    }
    return s;
}

}  // namespace

class MenuProfiles : public SettingsDir {
  protected:
    void SetUp() override {
        // The base class must run first, as it creates the directory and sets ini_, which the next
        // line writes to.
        SettingsDir::SetUp();
        ASSERT_TRUE(WriteDefaultProfiles(ini_));
    }
    TFakeMenu menu_;
    TFakeToolbar toolbar_;
};

TEST_F(MenuProfiles, DefaultProfilesAreWrittenInOrder) {
    EXPECT_EQ(IniBytes(),
              "[PROFILNAMEN]\r\n"
              "P01=Nur Zirkel und Lineal, verriegelt\r\n"
              "P02=Nur affine Objekte, verriegelt\r\n"
              "P03=Nur Zirkel und Lineal\r\n"
              "P04=Nur affine Objekte\r\n"
              "\r\n"
              "[PROFILE]\r\n"
              "P0101=091 149 133 134 128 135 136 137 138 139\r\n"
              "P0102=129 154 241 242 243 244 155 156 157\r\n"
              "P0201=091 149 128 139 129 154 241 242 243 244\r\n"
              "P0202=155 156 157\r\n"
              "P0301=149 133 134 128 135 136 137 138 139\r\n"
              "P0302=129 154 241 242 243 244 155 156 157\r\n"
              "P0401=149 128 139 129 154 241 242 243 244\r\n"
              "P0402=155 156 157\r\n");
}

TEST_F(MenuProfiles, ProfileOneGreysItsCommandsAndHidesTheirButtons) {
    EXPECT_TRUE(ApplyProfile(ini_, 0, 1, menu_, toolbar_));
    EXPECT_EQ(menu_.greyed, (std::set<int>{91, 149, 133, 134, 128, 135, 136, 137, 138, 139, 129,
                                           154, 241, 242, 243, 244, 155, 156, 157}));
    // Each page gets its mask exactly once and in ascending order, even a page on which nothing is
    // hidden.
    EXPECT_EQ(toolbar_.pages, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    std::set<int> page2 = {2, 5, 6, 8, 19};
    page2.merge(Range(12, 16));
    EXPECT_EQ(toolbar_.Hidden(2), page2);
    EXPECT_EQ(toolbar_.Hidden(4), Range(1, 7));
    for (int page : {1, 3, 5, 6, 7, 8, 9, 10}) {
        EXPECT_EQ(toolbar_.masks[page], 0xFFFFFFFFu) << page;
    }
}

TEST_F(MenuProfiles, ChangingProfilesReEnablesTheOldCommandsFirst) {
    ApplyProfile(ini_, 0, 3, menu_, toolbar_);
    // Drops the calls that greyed profile 3, so that the indices below count only the calls of the
    // change.
    menu_.calls.clear();
    ApplyProfile(ini_, 3, 4, menu_, toolbar_);
    EXPECT_EQ(menu_.calls.front(), std::make_pair('E', 149));
    // Profile 3 lists 9 + 9 = 18 commands. Enabling them takes the calls 0 to 17, and call 18 is
    // the first one that greys for profile 4. In the opposite order, commands found in both lists,
    // such as 149, would end up enabled.
    EXPECT_EQ(menu_.calls[17], std::make_pair('E', 157));
    EXPECT_EQ(menu_.calls[18], std::make_pair('G', 149));
    EXPECT_FALSE(menu_.greyed.contains(133));
    EXPECT_FALSE(menu_.greyed.contains(134));
    EXPECT_TRUE(menu_.greyed.contains(128));
    EXPECT_FALSE(toolbar_.Hidden(2).contains(6));  // 133 is back on the toolbar
    EXPECT_TRUE(toolbar_.Hidden(2).contains(8));

    // Back to the standard profile: everything enabled and shown.
    ApplyProfile(ini_, 4, 0, menu_, toolbar_);
    EXPECT_TRUE(menu_.greyed.empty());
    EXPECT_TRUE(toolbar_.Hidden(2).empty());
    EXPECT_TRUE(toolbar_.Hidden(4).empty());
}

TEST_F(MenuProfiles, TheSameProfileAgainDoesNothing) {
    ApplyProfile(ini_, 2, 2, menu_, toolbar_);
    EXPECT_TRUE(menu_.calls.empty());
    EXPECT_TRUE(toolbar_.pages.empty());
}

TEST_F(MenuProfiles, LinesAreReadUpToTheFirstMissingOneAndAtMostNine) {
    PutIni(
        "[PROFILNAMEN]\r\nP07=Test\r\n[PROFILE]\r\n"
        "P0701=091     149\r\n"
        "P0702= 0 00 007x12;;5\r\n"
        "P0703=99999999999 101\r\n"
        "P0705=155\r\n"
        "P0801=156\r\n");
    // Anything but a digit separates numbers, so "007x12;;5" gives 7, 12 and 5. Zeros and the
    // number too large for a command are dropped, while the 101 after it is still read. P0704 is
    // missing, so the 155 in P0705 is not reached.
    EXPECT_EQ(ProfileCommands(ini_, 7), (std::vector<int>{91, 149, 7, 12, 5, 101}));

    std::string nine = "[PROFILE]\r\n";
    for (int line = 1; line <= 9; ++line) {
        nine += ProfileLineKey(8, line) + "=" + std::to_string(line) + "\r\n";
    }
    // The tenth line follows without a gap, so only the limit of nine lines can keep the 10 out of
    // the result.
    PutIni(nine + "P0810=10\r\n");
    EXPECT_EQ(ProfileCommands(ini_, 8), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(MenuProfiles, ALineIsReadWithAtMost79Characters) {
    // The value has 76 + 7 = 83 characters, more than the 79 allowed. Were the blanks counted,
    // only "101" would be left of the numbers.
    PutIni("[PROFILE]\r\nP0101=" + std::string(76, ' ') + "101 102\r\n");
    // The blanks after "=" go before the value is cut.
    EXPECT_EQ(ProfileCommands(ini_, 1), (std::vector<int>{101, 102}));
    PutIni("[PROFILE]\r\nP0101=" + std::string(75, '0') + "1 102 103\r\n");
    // 76 digits, a blank and "10" fit; the "2" and " 103" are cut.
    EXPECT_EQ(ProfileCommands(ini_, 1).size(), 2u);
    EXPECT_EQ(ProfileCommands(ini_, 1)[1], 10);
}

TEST_F(MenuProfiles, NamesWithoutListsChangeNothingAndShowEveryButton) {
    PutIni("[PROFILNAMEN]\r\nP01=Leer\r\n");
    ApplyProfile(ini_, 0, 1, menu_, toolbar_);
    EXPECT_TRUE(menu_.calls.empty());
    // With no commands to grey, the masks must still be set for all ten pages, or buttons hidden
    // by an earlier profile would stay hidden.
    ASSERT_EQ(toolbar_.masks.size(), 10u);
    for (const auto& [page, mask] : toolbar_.masks) {
        EXPECT_EQ(mask, 0xFFFFFFFFu) << page;
    }
}

TEST_F(MenuProfiles, NamesEndAtTheFirstGap) {
    PutIni("[PROFILNAMEN]\r\nP01=Eins\r\nP02=Zwei\r\nP03=Drei\r\nP05=F\xFCnf\r\n");
    EXPECT_EQ(ProfileNames(ini_), (std::vector<std::string>{"Eins", "Zwei", "Drei"}));
    // ProfileExists looks up the one name asked for, so profile 5 exists although the list of
    // names ends before the gap at 4. Profile 0 needs no name in the file.
    EXPECT_TRUE(ProfileExists(ini_, 5));
    EXPECT_FALSE(ProfileExists(ini_, 4));
    EXPECT_TRUE(ProfileExists(ini_, 0));
    EXPECT_FALSE(ProfileExists(ini_, 100));
    EXPECT_FALSE(ProfileExists(ini_, -1));
    PutIni("[PROFILNAMEN]\r\nP01=\r\n");
    // A key with an empty name counts as no profile.
    EXPECT_FALSE(ProfileExists(ini_, 1));
}

TEST_F(MenuProfiles, TheLastValidProfileSwitchWins) {
    // P10 lies behind a gap in the names and can still be chosen by its number.
    PutIni("[PROFILNAMEN]\r\nP01=a\r\nP02=b\r\nP03=c\r\nP10=d\r\n");
    const struct {
        std::vector<std::string> params;
        int expected;  // starting from profile 1
    } cases[] = {
        {{"/C2"}, 2},
        {{"-c:3"}, 3},
        {{"/C=0"}, 0},
        {{"/c3", "A.GEO"}, 3},
        {{"/C2", "/C3"}, 3},
        {{"/C3", "/C7"}, 3},  // profile 7 has no name
        {{"/C7"}, 1},
        {{"/C9"}, 1},
        {{"/C 10"}, 10},
        {{"/C010"}, 10},
        {{"/P2"}, 1},       // no C
        {{"/C2x"}, 1},      // something after the number
        {{"/C"}, 1},        // no number
        {{"/C-2"}, 2},      // leading "-" and "C" are stripped alike
        {{"C2"}, 1},        // not a switch
        {{"/home/c2"}, 1},  // a path
        {{"--describe", "/tmp/c2.geo"}, 1},
        {{"/C" + std::string(78, '0') + "2"}, 0},  // cut to 80 characters: profile 0
        {{"/C" + std::string(77, '0') + "2"}, 2},
    };
    // The start value 1 shows through wherever no switch is valid. An invalid switch doesn't undo
    // an earlier valid one. In the two long cases "/C", the zeros and the "2" make 81 and 80
    // characters: the first loses its "2" to the cut and reads as 0, the second just fits and
    // gives 2.
    for (const auto& c : cases) {
        EXPECT_EQ(ProfileFromCommandLine(ini_, c.params, 1), c.expected) << c.params.front();
    }
}

/*
 * Checks the tool bar's resource data and page logic without creating a widget. A resource is read
 * into a header or a list of entries, and a page built from entries works out the x positions and
 * keeps the button states. Buttons count from 1, and bit b - 1 of a layout mask shows button b.
 * Layout sets positions and states afresh, while Press, Release and SetGroupEnabled change states
 * and return the buttons whose look changed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/tool_bar_data.h"
#include "ui/tool_bar_page.h"

namespace {

// Uses EXPECT because ASSERT cannot be used in a function that returns a value; after a failed
// read the page is built from whatever entries holds.
TToolBarPage LoadPage(int p, int buttonWidth = 32) {
    std::vector<TToolBarEntry> entries;
    EXPECT_TRUE(ReadToolBarPage(ToolBarResource("DATA_TOOLBAR_" + std::to_string(p)), entries));
    return TToolBarPage(entries, buttonWidth);
}

std::vector<int> Xs(const TToolBarPage& page) {
    std::vector<int> xs;
    for (int b = 1; b <= page.Count(); ++b) {
        xs.push_back(page.Button(b).x);
    }
    return xs;
}

// Starts with every bit set and clears bit b - 1 for each hidden button: AllBut({2, 3}) gives
// 0xFFFFFFF9.
std::uint32_t AllBut(std::initializer_list<int> hidden) {
    std::uint32_t mask = 0xFFFFFFFF;
    for (int b : hidden) {
        mask &= ~(std::uint32_t{1} << (b - 1));
    }
    return mask;
}

}  // namespace

TEST(ToolBarData, HeaderFollowsScreenWidth) {
    struct Case {
        int screenWidth;
        TToolBarHeader expected;
    };
    // 799 and 800 lie on either side of the switch from 24 to 32 pixel buttons.
    for (const Case& c : {Case{640, {24, 24, 3, 3, 4}}, Case{799, {24, 24, 3, 3, 4}},
                          Case{800, {32, 32, 4, 4, 4}}, Case{1920, {32, 32, 4, 4, 4}}}) {
        TToolBarHeader header;
        // ASSERT stops here on a failed read, so the fields below are compared only after the
        // header was filled.
        ASSERT_TRUE(ReadToolBarHeader(ToolBarResource(ToolBarHeaderName(c.screenWidth)), header));
        EXPECT_EQ(header.buttonWidth, c.expected.buttonWidth) << c.screenWidth;
        EXPECT_EQ(header.buttonHeight, c.expected.buttonHeight) << c.screenWidth;
        EXPECT_EQ(header.topMargin, c.expected.topMargin) << c.screenWidth;
        EXPECT_EQ(header.bottomMargin, c.expected.bottomMargin) << c.screenWidth;
        EXPECT_EQ(header.pageCount, c.expected.pageCount) << c.screenWidth;
    }
}

TEST(ToolBarData, ShortResourcesAreRefused) {
    TToolBarHeader header;
    // Four values, one fewer than the header has fields.
    const std::uint16_t shortHeader[] = {32, 32, 4, 4};
    EXPECT_FALSE(ReadToolBarHeader(shortHeader, header));
    std::vector<TToolBarEntry> entries;
    const std::uint16_t shortPage[] = {3, 8, 2, 2, 1, 1};  // one entry missing
    EXPECT_FALSE(ReadToolBarPage(shortPage, entries));
    EXPECT_FALSE(ReadToolBarPage({}, entries));
    // An unknown name gives an empty resource, the same input the reader refuses just above.
    EXPECT_TRUE(ToolBarResource("DATA_TOOLBAR_5").empty());
}

TEST(ToolBarData, DeliveredPagesHaveTheirButtonsAndPictures) {
    // Indexed by p - 1, since pages count from 1.
    const int counts[] = {14, 20, 17, 8};
    const int pictures[] = {15, 21, 20, 10};
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(LoadPage(p).Count(), counts[p - 1]) << p;
        EXPECT_EQ(ToolBarPictureCount(p), pictures[p - 1]) << p;
        EXPECT_GT(ToolBarPictureCount(p), counts[p - 1]) << "picture 0 is the overlay";
    }
}

TEST(ToolBarPage, LayoutPlacesButtonsAfterTheirGaps) {
    const TToolBarPage page = LoadPage(1);
    // Gaps 8, 2, 2, 16, 16, 2, 16, 2, 2, 16, 2, 16, 2, 16 with 32 pixel buttons.
    const std::vector<int> expected = {8,   42,  76,  124, 172, 206, 254,
                                       288, 322, 370, 404, 452, 486, 534};
    // Each x is the previous x plus button width plus own gap: 8, then 8 + 32 + 2 = 42, 76, and 76
    // + 32 + 16 = 124.
    EXPECT_EQ(Xs(page), expected);
    const TToolBarPage small = LoadPage(1, 24);
    // Only the button width changes with the screen; the gaps are the same pixels as for wide
    // buttons.
    EXPECT_EQ(small.Button(2).x, 8 + 24 + 2);
}

// A visible button is placed after the previous visible one with the largest of its own gap and
// the gaps of the hidden buttons between them, so separators between groups survive hiding.
TEST(ToolBarPage, HiddenButtonsLeaveTheirLargestGap) {
    struct Case {
        const char* what;
        int page;
        std::uint32_t mask;
        int button;
        int x;
    };
    const Case cases[] = {
        // Buttons 2 and 3 hidden: button 4 follows button 1 with max(2, 2, 16).
        {"2 and 3 hidden", 1, AllBut({2, 3}), 4, 8 + 32 + 16},
        // Button 4 hidden: button 5 follows button 3 with max(16, 16).
        {"4 hidden", 1, AllBut({4}), 5, 76 + 32 + 16},
        // Buttons 7 to 9 hidden (gaps 16, 2, 2): button 10 with max(16, 2, 2, 16).
        {"7 to 9 hidden", 1, AllBut({7, 8, 9}), 10, 206 + 32 + 16},
        // Button 1's own gap is not looked back at: button 2 alone keeps its gap of 2.
        {"1 hidden", 1, AllBut({1}), 2, 2},
        // Profile 1 on page 2: buttons 2, 5, 6, 8, 12 to 16 and 19 hidden.
        {"profile 1, button 3", 2, AllBut({2, 5, 6, 8, 12, 13, 14, 15, 16, 19}), 3, 8 + 32 + 2},
    };
    for (const Case& c : cases) {
        TToolBarPage page = LoadPage(c.page);
        page.Layout(c.mask);
        EXPECT_EQ(page.Button(c.button).x, c.x) << c.what;
        for (int b = 1; b <= page.Count(); ++b) {
            // Works out visibility from the mask itself, independently of the page's own answer.
            const bool hidden = (c.mask & (1u << (b - 1))) == 0;
            EXPECT_EQ(page.Button(b).visible, !hidden) << c.what << " button " << b;
            if (hidden) {
                EXPECT_EQ(page.Button(b).x, TToolBarPage::kHiddenX) << c.what;
            }
        }
    }
    // Page 2 with profile 1: 7 follows 4 with max(16, 2, 2).
    TToolBarPage page = LoadPage(2);
    page.Layout(AllBut({2, 5, 6, 8, 12, 13, 14, 15, 16, 19}));
    // In this profile button 3 stands at 42 and button 4 at 76, so button 7 starts at 124.
    EXPECT_EQ(page.Button(7).x, 76 + 32 + 16);
    EXPECT_EQ(page.Button(9).x, page.Button(7).x + 32 + 2);
    // The hidden buttons 12 to 16 all have gaps of 2, so 17 keeps its own 16.
    EXPECT_EQ(page.Button(17).x, page.Button(11).x + 32 + 16);
    // Button 19 is hidden between these two, and the largest gap of the pair is 16.
    EXPECT_EQ(page.Button(20).x, page.Button(18).x + 32 + 16);
}

TEST(ToolBarPage, LayoutResetsStatesToTheEntryFlags) {
    TToolBarPage page = LoadPage(3);
    // Both a choice and a disabled group are set up first, so that Layout has something to undo.
    page.Press(2);
    page.SetGroupEnabled(4, false);
    page.Layout(0xFFFFFFFF);
    EXPECT_EQ(page.DownInGroup(2), 3);
    EXPECT_TRUE(page.Button(9).enabled);
}

TEST(ToolBarPage, PageThreeStartsWithItsDefaults) {
    const TToolBarPage page = LoadPage(3);
    EXPECT_EQ(page.DownInGroup(2), 3);
    EXPECT_EQ(page.DownInGroup(3), 7);
    EXPECT_EQ(page.DownInGroup(4), 9);
    EXPECT_EQ(page.DownInGroup(1), 0);
    for (int b = 1; b <= page.Count(); ++b) {
        const bool isDefault = b == 3 || b == 7 || b == 9;
        // Bit 1 means down, 2 marks the group's default and 4 means enabled: a default starts as
        // 7, other buttons as 4.
        EXPECT_EQ(page.State(b), (isDefault ? 3 : 0) | 4) << b;
        EXPECT_EQ(page.Button(b).overlay, b >= 9 && b <= 16) << b;
    }
    EXPECT_EQ(page.Button(17).group, 1);
    // Numbers outside 1 to 17 give state 0 instead of reaching past the entries.
    EXPECT_EQ(page.State(0), 0);
    EXPECT_EQ(page.State(18), 0);
}

TEST(ToolBarPage, RadioGroupFallsBackToItsDefault) {
    TToolBarPage page = LoadPage(3);
    // The result lists the changes in order: the old choice comes up first, then the pressed
    // button goes down.
    EXPECT_EQ(page.Press(2), (std::vector<int>{3, 2}));
    EXPECT_EQ(page.DownInGroup(2), 2);
    EXPECT_EQ(page.DownInGroup(3), 7) << "other groups stay";
    EXPECT_TRUE(page.Press(2).empty()) << "pressing a down button again changes nothing";
    // Releasing the choice brings the default back, so two buttons change although one was named.
    EXPECT_EQ(page.Release(2), (std::vector<int>{2, 3}));
    EXPECT_EQ(page.DownInGroup(2), 3);
    EXPECT_TRUE(page.Release(2).empty()) << "releasing a button that is up changes nothing";
    // Releasing the default itself puts it straight down again.
    page.Release(3);
    EXPECT_EQ(page.DownInGroup(2), 3);
}

TEST(ToolBarPage, CommandButtonsReleaseEachOther) {
    TToolBarPage page = LoadPage(1);
    page.Press(7);
    // Group 1 also allows one button down at a time, but unlike the radio groups it may have none.
    EXPECT_EQ(page.Press(9), (std::vector<int>{7, 9}));
    EXPECT_EQ(page.DownInGroup(1), 9);
    page.Release(9);
    EXPECT_EQ(page.DownInGroup(1), 0) << "group 1 has no default";
}

TEST(ToolBarPage, HiddenGroupKeepsItsChoiceButLosesItsLook) {
    TToolBarPage page = LoadPage(3);
    // Only the down button changes its look, so it alone is returned, although button 10 loses its
    // enabled bit as well.
    EXPECT_EQ(page.SetGroupEnabled(4, false), std::vector<int>{9});
    EXPECT_EQ(page.State(9), 3);
    EXPECT_EQ(page.State(10), 0);
    EXPECT_EQ(page.DownInGroup(4), 9);
    // The group is already disabled, so a repeated call has nothing to report.
    EXPECT_TRUE(page.SetGroupEnabled(4, false).empty());
    EXPECT_EQ(page.SetGroupEnabled(4, true), std::vector<int>{9});
    EXPECT_EQ(page.State(9), 7);
}

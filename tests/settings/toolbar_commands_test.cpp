/*
 * Checks the table that ties tool buttons to command numbers, in both directions. The first test
 * walks the rows for duplicates and for the way back from command to row; the second looks up
 * chosen buttons, with and without Ctrl, and the help buttons.
 */
#include "settings/toolbar_commands.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

TEST(ToolbarCommands, EachButtonAndEachCommandHasOneRow) {
    std::set<std::pair<int, int>> buttons;
    std::set<int> commands;
    for (const TToolButtonCommand& row : ToolButtonCommands()) {
        EXPECT_TRUE(buttons.insert({row.page, row.button}).second) << row.page << "/" << row.button;
        EXPECT_TRUE(commands.insert(row.command).second) << row.command;
        EXPECT_NE(HelpButtonOfPage(row.page), row.button) << row.page;
        // Addresses are compared, so the lookup must return the row inside the table, not an equal
        // copy.
        EXPECT_EQ(ToolButtonOfCommand(row.command), &row);
    }
    EXPECT_EQ(ToolButtonCommands().size(), 39u);
}

TEST(ToolbarCommands, ButtonsMapToTheirCommands) {
    const struct {
        int page, button;
        bool ctrl;
        int command;
    } cases[] = {
        {1, 1, false, 101}, {1, 13, false, 153}, {2, 9, false, 125}, {2, 9, true, 131},
        {2, 8, true, 128},  {4, 5, false, 156},  {4, 5, true, 89},   {4, 7, false, 157},
        {1, 14, false, 0},  {2, 20, false, 0},   {3, 1, false, 0},   {4, 9, false, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommandOfToolButton(c.page, c.button, c.ctrl), c.command)
            << c.page << "/" << c.button;
    }
    EXPECT_EQ(HelpButtonOfPage(1), 14);
    EXPECT_EQ(HelpButtonOfPage(2), 20);
    EXPECT_EQ(HelpButtonOfPage(3), 0);
    EXPECT_EQ(HelpButtonOfPage(4), 8);
    // 131 is what button 9 of page 2 gives with Ctrl; such a command has no row.
    EXPECT_EQ(ToolButtonOfCommand(131), nullptr);
    EXPECT_EQ(ToolButtonOfCommand(91), nullptr);
}

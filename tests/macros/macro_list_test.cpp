/*
 * Checks the step order inside a macro and the command numbers and menu entries the macro list
 * hands out. InsertStep keeps steps sorted by key, whatever the order of insertion. The list test
 * is one long sequence, so its indexes and counters depend on the additions and removals before
 * them.
 */
#include <gtest/gtest.h>

#include "macros/macro_list.h"

namespace {

// The key goes into the third parent slot, where start and auxiliary steps carry it. Other steps
// leave it 0 and are keyed by their old number.
std::unique_ptr<TMacroStep> Step(std::int16_t oldNum, std::int16_t role, std::int16_t key = 0) {
    auto step = std::make_unique<TMacroStep>();
    step->OldNum = oldNum;
    step->CmdType = role;
    step->Parents[2] = key;
    return step;
}

}  // namespace

TEST(Macro, StartStepsComeFirstInPickOrderThenConstructionOrder) {
    TMacro macro("M", "", 170);
    ASSERT_TRUE(macro.InsertStep(Step(9, kTargetStep)));
    ASSERT_TRUE(macro.InsertStep(Step(5, kStartStep, -100)));
    ASSERT_TRUE(macro.InsertStep(Step(7, kConstructionStep)));
    ASSERT_TRUE(macro.InsertStep(Step(2, kAuxStartStep, -99)));
    ASSERT_TRUE(macro.InsertStep(Step(3, kStartStep, -98)));
    // A second step for object 7 would be a duplicate key.
    EXPECT_FALSE(macro.InsertStep(Step(7, kTargetStep)));
    std::vector<std::int16_t> order;
    for (int i = 0; i < macro.StepCount(); ++i) {
        order.push_back(macro.Step(i)->OldNum);
    }
    // The keys are -100, -99, -98, 7 and 9, which belong to the objects 5, 2, 3, 7 and 9.
    EXPECT_EQ(order, (std::vector<std::int16_t>{5, 2, 3, 7, 9}));
    EXPECT_EQ(macro.StepByKey(7)->CmdType, kConstructionStep);
    EXPECT_EQ(macro.StepByKey(-99)->OldNum, 2);
    EXPECT_EQ(macro.StepByOldNum(3)->Key(), -98);
    EXPECT_EQ(macro.StepByOldNum(4), nullptr);
}

TEST(MacroList, CommandNumbersAreTheLowestFreeOnesUpToThirty) {
    TMacroList list;
    int changes = 0;
    list.SetMenuChanged([&] { ++changes; });
    for (int i = 0; i < 30; ++i) {
        TMacro& m = list.Create("M" + std::to_string(i), "");
        EXPECT_EQ(m.commandNumber, 170 + i);
    }
    // The numbers 170 to 199 are used up, so the 31st macro gets 0, which FindMacroByNumber does
    // not accept as a match.
    EXPECT_EQ(list.Create("M30", "").commandNumber, 0);
    EXPECT_EQ(list.FindMacroByNumber(0), -1);
    list.Remove(30);
    list.AddMenuEntry(*list.At(4));
    list.AddMenuEntry(*list.At(2));
    // Two entries were added. Removing macro 30 did not count as a menu change, as it had no
    // entry.
    EXPECT_EQ(changes, 2);
    // Deleting frees the number; the next macro takes the lowest free one.
    list.Remove(2);
    EXPECT_EQ(changes, 3);
    ASSERT_EQ(list.MenuEntries().size(), 1u);
    EXPECT_EQ(list.MenuEntries()[0].command, 174);
    EXPECT_EQ(list.FindMacroByNumber(172), -1);
    EXPECT_EQ(list.FindMacroByNumber(174), 3);
    EXPECT_EQ(list.FindMacroByNumber(145), -1);
    auto loaded = std::make_unique<TMacro>("Geladen", "", 199);
    ASSERT_TRUE(list.AddLoaded(std::move(loaded), "/tmp/a.MAK"));
    // The stored number 199 is ignored and the freed 172 given instead. With 30 macros in the
    // list, the next load is refused.
    EXPECT_EQ(list.At(29)->commandNumber, 172);
    EXPECT_EQ(list.At(29)->fileName, "/tmp/a.MAK");
    EXPECT_FALSE(list.AddLoaded(std::make_unique<TMacro>("X", "", 0), "/tmp/b.MAK"));
    EXPECT_EQ(list.Count(), 30);
    list.At(29)->name = "Neu";
    list.RenameMenuEntry(*list.At(29));
    EXPECT_EQ(list.MenuEntries().back().text, "Neu");
    EXPECT_EQ(list.MenuEntries().back().command, 172);
}

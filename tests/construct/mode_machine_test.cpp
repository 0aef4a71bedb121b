/*
 * Runs command modes from entry to finished object. Command enters a mode, clicks pick existing
 * objects or make new points, and the last pick creates the result, returns the mode to 0 and
 * stores the command for a repeat. Escape or a failed construction must leave the number of active
 * objects as it was before. Dialogs are scripted, and a repeat started with repeatCommand is only
 * posted, so tests call RunPosted to let it take effect. Most outcomes are read from the active
 * count, the last active object and the texts of the message boxes.
 */
#include <gtest/gtest.h>

#include "construct/keys.h"
#include "construct/mode_table.h"
#include "model/angle.h"
#include "model/kinds.h"
#include "model/midpoint.h"
#include "model/segment.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "scripted_dialogs.h"

namespace {

class ModeMachineTest : public ::testing::Test, public TModesFixture {
  protected:
    // Starts a command that asks for a value first and gives it: a length of 2, a radius of 2
    // or an angle of 35.
    void GiveValue(int command) {
        // For 128 the answer has to be queued before the command, which asks for it at once. The
        // other commands open a term entry that is filled in afterwards, and command 93 confirms
        // it so that the picks can begin.
        if (command == 128) {
            dialogs.constants.push_back("2");
            core.Command(command);
            return;
        }
        core.Command(command);
        ASSERT_TRUE(dialogs.AcceptTerm(Drawing(), command == 129 ? "2" : "35"));
        core.Command(93);
    }
    // The offset dy moves a whole construction down, so that a second run makes new objects
    // instead of meeting equal ones.
    void ClickAll(const std::vector<TPoint>& clicks, int dy = 0) {
        for (const TPoint& p : clicks) {
            Click(p.x, p.y + dy);
        }
    }
};

// The clicks of one construction of each command that asks for a value, away from the axes.
struct TValueCommand {
    int command;
    std::vector<TPoint> clicks;
};
const TValueCommand kValueCommands[] = {
    {128, {{100, 100}, {300, 100}}},
    {129, {{150, 100}}},
    {139, {{100, 100}, {300, 100}, {250, 50}}},
};

TEST(ModeTable, HoldsEveryModeWithItsPicksKindAndPrompt) {
    struct TCase {
        int command;
        int needed;
        int kind;
        int prompt;
    };
    const TCase cases[] = {{122, 2, 31, 3}, {125, 3, 51, 6},  {121, 0, 10, 2},  {139, 3, 38, 28},
                           {39, 2, 39, 42}, {89, 2, 81, 43},  {244, 1, 16, 41}, {157, 1, 0, 35},
                           {145, 0, 0, 15}, {136, 3, 36, 13}, {112, 1, 0, 33}};
    for (const TCase& c : cases) {
        const TModeEntry* entry = FindModeEntry(c.command);
        ASSERT_NE(entry, nullptr) << c.command;
        EXPECT_EQ(entry->PicksNeeded(), c.needed) << c.command;
        EXPECT_EQ(entry->resultKind, c.kind) << c.command;
        EXPECT_EQ(entry->prompt, c.prompt) << c.command;
    }
    // These two commands have no picks to collect and therefore no entry; a caller must be ready
    // for a null pointer.
    EXPECT_EQ(FindModeEntry(118), nullptr);
    EXPECT_EQ(FindModeEntry(149), nullptr);
}

TEST_F(ModeMachineTest, EnteringShowsThePromptBlinksAndSwitchesTheFormPage) {
    host.page = 3;
    core.Command(122);
    EXPECT_EQ(Mode(), 122);
    EXPECT_EQ(host.prompts.back(), 3);
    EXPECT_EQ(modes.picks.needed, 2);
    EXPECT_EQ(modes.PickCategory(), 29);
    EXPECT_TRUE(core.blinking);
    EXPECT_EQ(host.timer.interval, 150);
    EXPECT_EQ(host.page, 2);

    core.Escape();
    // The page is set to 3 again before each command because the previous one has changed it. From
    // there 122 switches to page 2, 153 to page 1, and 119 leaves it.
    host.page = 3;
    core.Command(153);
    EXPECT_FALSE(core.blinking);
    EXPECT_EQ(host.page, 1);
    core.Escape();
    host.page = 3;
    core.Command(119);
    EXPECT_EQ(host.page, 3);
}

TEST_F(ModeMachineTest, EmptySpaceMakesAPointOnlyWhereABasePointIsAccepted) {
    const int before = ActiveCount();
    core.Command(132);
    // Mode 132 does not accept a base point, so a click on empty space neither makes one nor
    // counts as a pick, and the mode goes on waiting.
    Click(100, 100);
    EXPECT_EQ(ActiveCount(), before);
    EXPECT_EQ(Mode(), 132);
    EXPECT_EQ(modes.picks.done, 0);

    core.Escape();
    core.Command(122);
    Click(100, 100);
    EXPECT_EQ(ActiveCount(), before + 1);
    EXPECT_EQ(Last()->kind, kBasePoint);
    EXPECT_TRUE(Last()->flags & OF_BLINK);
    Click(200, 100);
    // The second click adds a point and the segment, three objects in all with the first point.
    // Their order is point, point, segment, so activeEnd - 2 is the first point, which must have
    // stopped blinking.
    EXPECT_EQ(ActiveCount(), before + 3);
    EXPECT_EQ(Last()->kind, kSegment);
    EXPECT_FALSE(Drawing().At(Drawing().activeEnd - 2)->flags & OF_BLINK);
    EXPECT_EQ(Mode(), 0);
    EXPECT_EQ(host.prompts.back(), 0);
    EXPECT_EQ(core.state.lastCommand, 122);
    EXPECT_TRUE(document.Changed());
}

TEST_F(ModeMachineTest, PickingTheSamePointTwiceCreatesNothing) {
    Point(100, 100);
    const int before = ActiveCount();
    core.Command(122);
    Click(100, 100);
    // One pixel off still catches the same point. The second pick is refused with a message, no
    // segment is made and the mode ends.
    Click(101, 100);
    EXPECT_EQ(BoxTexts(), std::vector<int>{543});
    EXPECT_EQ(host.boxes[0].type, static_cast<unsigned>(MB_ICONSTOP));
    EXPECT_EQ(ActiveCount(), before);
    EXPECT_EQ(Mode(), 0);
}

TEST_F(ModeMachineTest, ASegmentOrAnAngleFillsSeveralSlotsAtOnce) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(300, 100);
    Drawing().Add(std::make_unique<TSegment>(Drawing(), a->Number(), b->Number(), true));
    core.Command(133);
    // The click is 100 pixels from either end, so it hits the segment itself, which supplies both
    // of its end points as the two picks.
    Click(200, 100);
    ASSERT_EQ(Last()->kind, kMidpoint);
    EXPECT_TRUE(Last()->HasParent(a->Number()) && Last()->HasParent(b->Number()));
    EXPECT_EQ(Mode(), 0);

    TBasePoint* c = Point(100, 300);
    Drawing().Add(std::make_unique<TAngle>(Drawing(), c->Number(), a->Number(), b->Number(), true));
    // Mode 136 needs three points; one click on the angle supplies them all.
    core.Command(136);
    // On the arc of the angle, away from the points and the segment.
    Click(121, 121);
    EXPECT_EQ(Last()->kind, kAngleBisector);
    EXPECT_EQ(Mode(), 0);
}

TEST_F(ModeMachineTest, EscapeRollsBackWhatTheRunningConstructionMade) {
    TBasePoint* older = Point(100, 100);
    const int before = ActiveCount();
    // A triangle-shaped polygon: two sides made, the third vertex still to close.
    core.Command(131);
    Click(100, 100);
    Click(300, 100);
    Click(200, 250);
    // The first click picks the existing point. Each of the other two makes a vertex and a side,
    // which gives four new objects.
    EXPECT_EQ(ActiveCount(), before + 4);
    EXPECT_EQ(Mode(), 131);
    core.KeyDown(VK_ESCAPE, 0);
    EXPECT_EQ(ActiveCount(), before);
    // The rollback removes only what this construction made; the older point was merely picked and
    // must survive.
    EXPECT_EQ(Drawing().ActiveObjectByNumber(older->Number()), older);
    EXPECT_EQ(Mode(), 0);

    core.Command(125);
    Click(400, 400);
    Click(500, 400);
    core.RightDown({10, 10, 0});
    EXPECT_EQ(ActiveCount(), before);
}

TEST_F(ModeMachineTest, ShiftRepeatMakesSegmentAfterSegmentUntilEscape) {
    core.state.repeatCommand = true;
    core.Command(122);
    for (int i = 0; i < 3; ++i) {
        Click(100, 100 + 50 * i);
        Click(200, 100 + 50 * i);
        // The finished segment has only posted its command, so the mode is not 122 again until the
        // posted command runs.
        RunPosted();
        EXPECT_EQ(Mode(), 122) << i;
    }
    EXPECT_EQ(Last()->kind, kSegment);
    core.KeyDown(VK_ESCAPE, 0);
    // Proves that Escape left nothing in the queue that could start the mode again.
    RunPosted();
    EXPECT_EQ(Mode(), 0);
    EXPECT_FALSE(core.state.repeatCommand);
}

TEST_F(ModeMachineTest, RepeatEntersTheLastModeOrRefuses) {
    core.Command(123);
    core.Escape();
    core.KeyDown(VK_F3, 0);
    EXPECT_EQ(Mode(), 123);
    core.Escape();

    core.state.lastCommand = 118;
    core.KeyDown(VK_F3, 0);
    EXPECT_EQ(BoxTexts(), std::vector<int>{550});
    EXPECT_EQ(Mode(), 0);
}

TEST_F(ModeMachineTest, RepeatRightAfterACommandWithoutAModeRefuses) {
    for (const int command : {118, 203, 204, 159}) {
        SCOPED_TRACE(command);
        core.Command(122);
        Click(100, 100);
        Click(200, 150);
        // Completing a segment first gives the repeat key something valid to fall back on. The
        // refusal below shows that the command without a mode has replaced it.
        ASSERT_EQ(core.state.lastCommand, 122);
        // Answers yes to any question the command asks. Its boxes are cleared afterwards so that
        // only the refusal is counted.
        host.answers = {IDYES};
        core.Command(command);
        host.boxes.clear();
        core.KeyDown(VK_F3, 0);
        EXPECT_EQ(BoxTexts(), std::vector<int>{550});
        EXPECT_EQ(Mode(), 0);
    }
}

TEST_F(ModeMachineTest, RepeatOfACommandThatAskedForAValueTakesThatValueAgain) {
    for (const TValueCommand& c : kValueCommands) {
        SCOPED_TRACE(c.command);
        GiveValue(c.command);
        ClickAll(c.clicks);
        ASSERT_EQ(Mode(), 0);
        const int kind = Last()->kind;
        const std::size_t asked = dialogs.labels.size();
        core.KeyDown(VK_F3, 0);
        EXPECT_EQ(Mode(), c.command);
        // The repeat goes straight to the picks: no further label means that no value was asked
        // for, and the earlier one is used.
        EXPECT_EQ(dialogs.labels.size(), asked);
        const int before = ActiveCount();
        ClickAll(c.clicks, 100);
        EXPECT_GT(ActiveCount(), before);
        EXPECT_EQ(Last()->kind, kind);
        EXPECT_TRUE(host.boxes.empty());
        // Restores an empty drawing with its initial objects, so that the next command's clicks do
        // not meet points from this round.
        Drawing().Clear();
        core.SetUp(800, 600);
    }
}

TEST_F(ModeMachineTest, ShiftRepeatOfATermCommandStartsItAgain) {
    for (const int command : {129, 139}) {
        SCOPED_TRACE(command);
        core.state.repeatCommand = true;
        GiveValue(command);
        const std::size_t asked = dialogs.labels.size();
        for (const TValueCommand& c : kValueCommands) {
            if (c.command == command) {
                ClickAll(c.clicks);
            }
        }
        RunPosted();
        // Unlike F3, the posted repeat asks again: the mode is 94, in which the term is entered,
        // and one more label has appeared.
        EXPECT_EQ(Mode(), 94);
        EXPECT_EQ(dialogs.labels.size(), asked + 1);
        core.Escape();
        EXPECT_FALSE(core.state.repeatCommand);
    }
}

TEST_F(ModeMachineTest, UnknownAndUnavailableCommandsSayWhy) {
    core.Command(999);
    Point(100, 100);
    // Unlike 999 the command is known but cannot be used here, so it gets text 542 instead of 554.
    core.Command(141);
    Click(100, 100);
    EXPECT_EQ(BoxTexts(), (std::vector<int>{554, 542}));
    EXPECT_EQ(host.boxes[0].caption, LoadText(555));
}

TEST_F(ModeMachineTest, AnEqualObjectIsRefusedShownAgainOrBroughtBack) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(300, 100);
    auto segment = [&] {
        core.Command(122);
        Click(100, 100);
        Click(300, 100);
    };
    segment();
    TGeoObject* made = Last();
    const std::int16_t number = made->Number();
    segment();
    made->SetVisible(false);
    segment();
    EXPECT_TRUE(made->flags & OF_VISIBLE);
    Drawing().WithdrawWithDependants(number);
    segment();
    EXPECT_EQ(Drawing().ActiveObjectByNumber(number), made);
    // Three repeats give only two messages.
    EXPECT_EQ(BoxTexts(), (std::vector<int>{544, 575}));
    // The segment follows b directly and is the last object even with the withdrawn part included,
    // so no repeat has left a duplicate behind.
    EXPECT_EQ(Drawing().Count(), Drawing().IndexOf(*b) + 2);
    (void)a;
}

TEST_F(ModeMachineTest, BHeldBlinksTheBaseObjectsButNotTheOrigin) {
    TBasePoint* p = Point(100, 100);
    core.KeyDown('B', 0);
    EXPECT_EQ(Mode(), 3);
    EXPECT_EQ(host.timer.interval, 300);
    EXPECT_TRUE(p->flags & OF_BLINK);
    EXPECT_FALSE(Drawing().At(0)->flags & OF_BLINK);
    // The mode lasts only while the key is held: releasing it stops the timer and clears the blink
    // flag on the objects.
    core.KeyUp('B', 0);
    EXPECT_EQ(Mode(), 0);
    EXPECT_FALSE(p->flags & OF_BLINK);
    EXPECT_FALSE(host.timer.IsActive());
}

TEST_F(ModeMachineTest, DoubleClicksNameTheObjectAndClosePolygons) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(300, 100);
    Drawing().Add(std::make_unique<TSegment>(Drawing(), a->Number(), b->Number(), true));
    core.LeftDoubleClick({101, 100, 0});
    EXPECT_EQ(dialogs.edited, std::vector<std::int16_t>{a->Number()});
    EXPECT_EQ(Mode(), 0);

    const int before = ActiveCount();
    core.Command(131);
    Click(100, 100);
    // A double click asks to close the polygon, but one vertex is too few. The message appears,
    // the mode ends and nothing is left over.
    core.LeftDoubleClick({100, 100, 0});
    EXPECT_EQ(BoxTexts(), std::vector<int>{535});
    EXPECT_EQ(ActiveCount(), before);
    EXPECT_EQ(Mode(), 0);
    EXPECT_EQ(core.state.lastCommand, 131);

    core.Command(131);
    Click(100, 100);
    Click(300, 100);
    Click(200, 250);
    // Clicking the first vertex again closes the polygon, just as a double click would with enough
    // vertices.
    Click(100, 100);
    EXPECT_EQ(Mode(), 0);
    // The side a–b existed already; two new sides and the closing one, one new vertex.
    EXPECT_EQ(ActiveCount(), before + 3);
}

}  // namespace

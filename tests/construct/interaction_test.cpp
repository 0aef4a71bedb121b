/*
 * Feeds the interaction core with commands, mouse events and keys and checks what reaches the
 * drawing, the settings and a scripted host that logs repaints, cursors, prompts, help calls,
 * message boxes and drawing operations. The core keeps its progress in state: commandMode is 0
 * when idle and otherwise holds the running command, while helpMode redirects commands to help.
 * Where a test needs command modes it hands a TFakeModes to SetModes, and from then on the core
 * asks that object about commands and forwards mode events to it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "construct/keys.h"
#include "construct/readout.h"
#include "model/kinds.h"
#include "model/origin.h"
#include "model/segment.h"
#include "platform/help.h"
#include "platform/messages.h"
#include "platform/strings.h"
#include "scripted_host.h"

namespace {

// Command modes that accept a fixed set of commands and record what reaches them.
class TFakeModes : public TCommandModes {
  public:
    // Logs the command before answering, so refused commands are recorded too. Only 122 is
    // accepted; the false returned for any other number is what makes the core report an unknown
    // command.
    bool Command(int command) override {
        commands.push_back(command);
        return command == 122;
    }
    void RunMacro(int index) override { macros.push_back(index); }
    void MacroHelp(int) override {}
    void Press(const TMouseEvent&) override { ++presses; }
    void Move(const TMouseEvent&) override {}
    void Release(const TMouseEvent&) override { ++releases; }
    void DoubleClick(const TMouseEvent&, bool) override {}
    void Key(int key, int) override { keys.push_back(key); }
    void KeyUp(int, int) override {}
    // The core uses this answer to decide whether an object under the mouse can be picked; with 29
    // a base point counts, which the cursor test relies on.
    int PickCategory() const override { return 29; }
    void Escape() override { ++escapes; }

    std::vector<int> commands;
    std::vector<int> macros;
    std::vector<int> keys;
    int presses = 0;
    int releases = 0;
    int escapes = 0;
};

class InteractionTest : public ::testing::Test, public TInteractionFixture {};

TEST_F(InteractionTest, SetUpPutsTheOriginAtTheCentreAndTakesTheScreenScale) {
    ASSERT_EQ(Drawing().Count(), 5);
    const auto* origin = dynamic_cast<const TOrigin*>(Drawing().At(0));
    ASSERT_NE(origin, nullptr);
    EXPECT_DOUBLE_EQ(origin->x, 400);
    EXPECT_DOUBLE_EQ(origin->y, 300);
    EXPECT_NEAR(document.Context().pixelsPerCm, 37.795, 0.001);
    EXPECT_EQ(document.Context().area.w, 800);
    EXPECT_EQ(host.dc.GetROP2(), R2_COPYPEN);
}

// The centre of the window is the fixed point of the zoom: q lies on it and must not move at all,
// while p shows the factor.
TEST_F(InteractionTest, ZoomKeepsTheCentreAndScalesByTheFactor) {
    TBasePoint* p = Point(500, 300);
    TBasePoint* q = Point(400, 300);
    core.Command(115);
    EXPECT_DOUBLE_EQ(q->x, 400);
    // p starts 100 pixels right of the centre and ends 150 pixels away, so the factor in the
    // settings is 1.5: 400 + 100 * 1.5 = 550.
    EXPECT_DOUBLE_EQ(p->x, 550);
    EXPECT_EQ(host.repaints, 1);
    EXPECT_EQ(host.valueUpdates, 1);
    core.Command(116);
    // Command 116 divides the distance again, which may leave a rounding error, hence the
    // tolerance.
    EXPECT_NEAR(p->x, 500, 1e-9);

    // A factor of zero would pull every point onto the centre and could not be undone by the
    // opposite command, so the zoom must leave the coordinates alone.
    settings.zoomFactor = 0;
    core.Command(115);
    EXPECT_NEAR(p->x, 500, 1e-9);
}

TEST_F(InteractionTest, CommandsInHelpModeAskForTheirTopicInstead) {
    TBasePoint* p = Point(500, 300);
    core.state.helpMode = 2;
    // In help mode the command number itself becomes the help topic, and the zoom is not carried
    // out, so p stays where it was.
    core.Command(115);
    EXPECT_DOUBLE_EQ(p->x, 500);
    ASSERT_EQ(host.helps.size(), 1u);
    EXPECT_EQ(host.helps[0], std::make_pair(115, static_cast<unsigned>(HELP_CONTEXT)));
    EXPECT_EQ(host.toolResets, 1);
}

TEST_F(InteractionTest, MovingTheSheetTranslatesEverythingUntilTheRelease) {
    TBasePoint* p = Point(100, 100);
    core.Command(117);
    EXPECT_EQ(core.state.commandMode, 117);
    EXPECT_EQ(host.prompts.back(), 19);
    EXPECT_EQ(host.cursor, TCursorShape::Hand);

    Press(10, 10);
    // Each move shifts the drawing by the distance from the previous mouse position, not from the
    // press: first (20, 15), then (10, 0), which takes p from (100, 100) to (130, 115). Every move
    // costs one repaint.
    Move(30, 25);
    Move(40, 25);
    EXPECT_DOUBLE_EQ(p->x, 130);
    EXPECT_DOUBLE_EQ(p->y, 115);
    EXPECT_EQ(host.repaints, 2);

    Release(40, 25);
    // The release ends the mode: the command is remembered as the last one, the prompt is cleared
    // with 0 and the mouse capture is given back.
    EXPECT_EQ(core.state.commandMode, 0);
    EXPECT_EQ(core.state.lastCommand, 117);
    EXPECT_EQ(host.prompts.back(), 0);
    EXPECT_FALSE(host.captured);
}

TEST_F(InteractionTest, ShiftPressInIdleModeMovesTheSheetAtOnce) {
    TBasePoint* p = Point(100, 100);
    // The press both enters mode 117 and serves as the starting position, so the very next move
    // already translates by 10 pixels.
    Press(50, 50, MK_SHIFT);
    EXPECT_EQ(core.state.commandMode, 117);
    Move(60, 50);
    EXPECT_DOUBLE_EQ(p->x, 110);
    Release(60, 50);
    EXPECT_EQ(core.state.commandMode, 0);
}

TEST_F(InteractionTest, ReadoutFollowsTheOriginAndShowsAPointsExactPosition) {
    // The read-out exists only while the origin, object 0, is visible. Both the field and
    // coordSystemVisible are checked after a mouse move, which brings them in line with the
    // origin.
    Drawing().At(0)->SetVisible(true);
    Move(420, 280);
    ASSERT_EQ(host.fieldStart.count(2), 1u);
    EXPECT_EQ(host.fieldStart[2], 700 - 150);
    EXPECT_TRUE(settings.coordSystemVisible);
    const TRealPoint mouse = WindowToCoord(Drawing(), 420, 280);
    EXPECT_EQ(host.fieldText[2], CoordinateText(mouse.x, mouse.y));

    // Near a point the read-out shows the point, not the mouse.
    Point(401.3, 242.9);
    // The mouse is about 2 pixels from the point, close enough to catch it. The fractional
    // position shows that the stored coordinates are used and not the rounded pixel.
    Move(403, 244);
    const TRealPoint exact = WindowToCoord(Drawing(), 401.3, 242.9);
    EXPECT_EQ(host.fieldText[2], CoordinateText(exact.x, exact.y));

    Drawing().At(0)->SetVisible(false);
    Move(10, 10);
    EXPECT_EQ(host.fieldStart.count(2), 0u);
    EXPECT_FALSE(settings.coordSystemVisible);

    Drawing().At(0)->SetVisible(true);
    Move(10, 10);
    EXPECT_EQ(host.fieldStart[2], 550);
}

TEST(CoordinateText, PadsEachNumberToFiveCharactersWithOneDecimal) {
    // Padding goes on the left: 3.04 is rounded to 3.0 and gets two blanks. 123.46 becomes 123.5,
    // which fills the five characters exactly and gets none.
    EXPECT_EQ(CoordinateText(-2.5, 3.04), " x:  -2.5   y:   3.0");
    EXPECT_EQ(CoordinateText(123.46, -88.88), " x: 123.5   y: -88.9");
}

TEST_F(InteractionTest, CursorFollowsModeAndObjectsUnderTheMouse) {
    Point(200, 200);
    Move(100, 100);
    EXPECT_EQ(host.cursor, TCursorShape::Arrow);
    Move(201, 200);
    EXPECT_EQ(host.cursor, TCursorShape::Zange);
    core.state.helpMode = 2;
    // Help mode takes precedence: the same position over the point that gave Zange now gives the
    // help cursor.
    Move(201, 200);
    EXPECT_EQ(host.cursor, TCursorShape::HilfePfeil);
    core.state.helpMode = 0;

    TFakeModes modes;
    core.SetModes(&modes);
    // The mode is set directly instead of through Command, so that only the choice of cursor is
    // exercised. In a mode the cursor tells whether something pickable is under the mouse.
    core.state.commandMode = 122;
    Move(201, 200);
    EXPECT_EQ(host.cursor, TCursorShape::KreuzKreis);
    Move(100, 100);
    EXPECT_EQ(host.cursor, TCursorShape::Kreuz);
}

TEST_F(InteractionTest, CommandsWithoutAModeShowTheUnknownCommandMessage) {
    core.Command(101);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, LoadText(554));
    EXPECT_EQ(host.boxes[0].caption, LoadText(555));
    EXPECT_EQ(host.boxes[0].type, static_cast<unsigned>(MB_ICONSTOP));

    // Command 202 is handled without any modes, so the number of boxes stays at one.
    core.Command(202);
    EXPECT_EQ(host.boxes.size(), 1u);

    TFakeModes modes;
    core.SetModes(&modes);
    core.Command(122);
    EXPECT_EQ(host.boxes.size(), 1u);
    // The modes are asked first and refuse 101 by returning false; only then does the core show
    // its message. The log proves that both commands were offered.
    core.Command(101);
    EXPECT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(modes.commands, (std::vector<int>{122, 101}));
}

TEST_F(InteractionTest, EventsInACommandModeGoToTheModes) {
    TFakeModes modes;
    core.SetModes(&modes);
    core.state.commandMode = 122;
    Press(10, 10);
    Press(12, 12);  // a second press without a release is ignored
    Release(12, 12);
    EXPECT_EQ(modes.presses, 1);
    EXPECT_EQ(modes.releases, 1);
    Press(900, 10);  // outside the client area
    EXPECT_EQ(modes.presses, 1);

    // F1 is kept by the core and asks for help on the running command, so it is missing from the
    // keys the modes have received; Return is passed on.
    core.KeyDown(VK_F1, 0);
    EXPECT_EQ(host.helps.back().first, 122);
    core.KeyDown(VK_RETURN, 0);
    EXPECT_EQ(modes.keys, std::vector<int>{VK_RETURN});

    // A right click in a mode acts like Escape: the modes are told to give up, the core returns to
    // idle and still remembers 122 as the last command.
    core.RightDown({5, 5, 0});
    EXPECT_EQ(modes.escapes, 1);
    EXPECT_EQ(core.state.commandMode, 0);
    EXPECT_EQ(core.state.lastCommand, 122);
}

TEST_F(InteractionTest, EndOfAModeRestartsTheCommandWhenRepeatIsSet) {
    core.Command(117);
    core.state.repeatCommand = true;
    Press(10, 10);
    Release(10, 10);
    // The command is posted and not run on the spot, so the old mode is completely finished before
    // the new one starts. The tool is not reset, because the same command is about to continue.
    EXPECT_EQ(host.posted, std::vector<int>{117});
    EXPECT_EQ(host.toolResets, 0);

    core.Command(117);
    // Escape clears the repeat flag before the mode ends. Otherwise the end of the mode would post
    // the command again and the user could never leave it.
    core.KeyDown(VK_ESCAPE, 0);
    EXPECT_FALSE(core.state.repeatCommand);
    EXPECT_EQ(host.posted.size(), 1u);
    EXPECT_EQ(host.toolResets, 1);
}

TEST_F(InteractionTest, EndOfAModeLeavesTheFormAndColourPage) {
    host.page = 3;
    core.Command(117);
    core.Escape();
    EXPECT_EQ(host.page, 1);
}

TEST_F(InteractionTest, RepeatTakesTheLastRepeatableCommand) {
    core.state.lastCommand = 117;
    core.KeyDown('W', 0);
    EXPECT_EQ(core.state.commandMode, 117);
    core.Escape();

    // W and the middle button share one check of the last command. 118 fails it, so a message
    // appears and no mode is entered.
    core.state.lastCommand = 118;
    core.MiddleDown({5, 5, 0});
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, LoadText(550));
    EXPECT_EQ(host.boxes[0].caption, LoadText(528));
}

TEST(RepeatableCommands, AreTheModesThatMakeOrChangeObjects) {
    // Accepted and refused numbers lie side by side, such as 139 and 140, 156 and 157 or 244 and
    // 245, so the set cannot be simplified to a range.
    for (int c : {89, 109, 112, 113, 114, 119, 121, 131, 139, 145, 149, 152, 156, 242, 244}) {
        EXPECT_TRUE(IsRepeatableCommand(c)) << c;
    }
    for (int c : {101, 103, 118, 120, 140, 151, 157, 158, 241, 245}) {
        EXPECT_FALSE(IsRepeatableCommand(c)) << c;
    }
}

TEST_F(InteractionTest, IdleKeysThatNeedNoCommandMode) {
    TBasePoint* p = Point(500, 300);
    core.KeyDown(VK_F5, 0);
    core.KeyDown('U', 0);
    // Checked before the zoom keys, because a zoom repaints as well and would raise the count.
    EXPECT_EQ(host.repaints, 2);
    core.KeyDown(VK_F7, 0);
    EXPECT_DOUBLE_EQ(p->x, 550);
    core.KeyDown('K', 0);
    EXPECT_NEAR(p->x, 500, 1e-9);
    core.KeyDown('G', 0);
    core.KeyDown(VK_F6, 0);
    EXPECT_NEAR(p->x, 500, 1e-9);

    core.KeyDown(VK_F1, 0);
    // Without a running command there is no number to use as the topic, so F1 falls back to 161.
    EXPECT_EQ(host.helps.back().first, 161);
    core.KeyDown(VK_F1, MK_SHIFT);
    EXPECT_EQ(core.state.helpMode, 2);
    EXPECT_EQ(host.cursor, TCursorShape::HilfePfeil);
    core.KeyDown(VK_ESCAPE, 0);
    EXPECT_EQ(core.state.helpMode, 0);
}

TEST_F(InteractionTest, CtrlKeysShowHiddenObjectsAndHandleTheWithdrawnPart) {
    TBasePoint* hidden = Point(100, 100, false);
    core.KeyDown('A', MK_CONTROL);
    EXPECT_TRUE(hidden->flags & OF_VISIBLE);

    const std::int16_t a = Point(10, 10)->Number();
    const std::int16_t b = Point(20, 20)->Number();
    Drawing().WithdrawWithDependants(b);
    Drawing().WithdrawWithDependants(a);
    // One Ctrl+C brings back both points although they were withdrawn in two separate steps.
    core.KeyDown('C', MK_CONTROL);
    EXPECT_NE(Drawing().ActiveObjectByNumber(a), nullptr);
    EXPECT_NE(Drawing().ActiveObjectByNumber(b), nullptr);

    Drawing().WithdrawWithDependants(b);
    core.KeyDown('P', MK_CONTROL);
    EXPECT_EQ(Drawing().ObjectByNumber(b), nullptr);
    // Active objects occupy the indices up to activeEnd and withdrawn ones follow, so these two
    // agree only when the withdrawn part is empty.
    EXPECT_EQ(Drawing().Count(), Drawing().activeEnd + 1);
}

TEST_F(InteractionTest, CtrlDShowsTheFileInformationAndCtrlSTheResources) {
    // With no file information set, a stock text appears; once fileInfo holds a string, that
    // string is shown itself.
    core.KeyDown('D', MK_CONTROL);
    document.fileInfo = "Kennung";
    core.KeyDown('D', MK_CONTROL);
    core.KeyDown('S', MK_CONTROL);
    ASSERT_EQ(host.boxes.size(), 3u);
    EXPECT_EQ(host.boxes[0].text, LoadText(466));
    EXPECT_EQ(host.boxes[0].caption, LoadText(467));
    EXPECT_EQ(host.boxes[0].type, static_cast<unsigned>(MB_ICONINFORMATION));
    EXPECT_EQ(host.boxes[1].text, "Kennung");
    EXPECT_EQ(host.boxes[2].caption, "System-Ressourcen");
    EXPECT_NE(host.boxes[2].text.find("freie GDI-Ressourcen"), std::string::npos);
}

TEST_F(InteractionTest, DraggingAFreePointMovesItAndItsDependants) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(300, 100);
    auto* s = Drawing().Add(std::make_unique<TSegment>(Drawing(), a->Number(), b->Number(), true));
    Drawing().At(0)->SetVisible(true);
    Press(101, 101);
    Move(150, 180);
    // The point jumps to the mouse position and does not keep its offset from the press: a shift
    // by the 49 pixels from x 101 would have given 149, not 150.
    EXPECT_DOUBLE_EQ(a->x, 150);
    EXPECT_DOUBLE_EQ(a->y, 180);
    EXPECT_DOUBLE_EQ(s->A().x, 150);
    EXPECT_EQ(host.invalidates, 1);
    const TRealPoint user = WindowToCoord(Drawing(), 150, 180);
    EXPECT_EQ(host.fieldText[2], CoordinateText(user.x, user.y));
    Release(150, 180);
    Move(200, 200);
    EXPECT_DOUBLE_EQ(a->x, 150);
}

TEST_F(InteractionTest, SelectionRectangleIsDrawnOnlyAfterTenPixelsAndRemovedByEscape) {
    Press(100, 100);
    // Both directions must exceed the threshold: 30 pixels down are enough, but 5 across are not,
    // so the rectangle stays anchored and the release drops it without drawing.
    Move(105, 130);
    EXPECT_EQ(core.selection.State(), TSelectionRect::kAnchored);
    Release(105, 130);
    EXPECT_EQ(core.selection.State(), TSelectionRect::kNone);
    EXPECT_TRUE(host.dc.Only("Rectangle").empty());

    Press(100, 100);
    Move(111, 111);
    Move(150, 140);
    Release(150, 140);
    EXPECT_EQ(core.selection.State(), TSelectionRect::kFixed);
    core.Escape();
    EXPECT_EQ(core.selection.State(), TSelectionRect::kNone);
    const auto frames = host.dc.Only("Rectangle");
    ASSERT_EQ(frames.size(), 4u);  // drawn, moved (off and on), erased
    for (const auto& f : frames) {
        EXPECT_EQ(f.rop, R2_NOTXORPEN);
    }
    EXPECT_EQ(frames[2].args, (std::vector<int>{100, 100, 150, 140}));
    // With R2_NOTXORPEN a second drawing of the same frame restores the pixels beneath it. Erasing
    // therefore has to use exactly the corners last drawn, or traces stay on the screen.
    EXPECT_EQ(frames[3].args, frames[2].args);
    EXPECT_EQ(host.dc.GetROP2(), R2_COPYPEN);
}

TEST_F(InteractionTest, RubberBandsSwitchOpaqueDrawingToExclusiveOrForAWhile) {
    core.SetDrawMode(true);
    EXPECT_EQ(settings.drawMode, 1);
    EXPECT_EQ(host.dc.GetROP2(), R2_NOTXORPEN);
    // The repaint belongs to switching on. Switching off adds none, as the count is still 1 at the
    // end of the test.
    EXPECT_EQ(host.repaints, 1);
    core.SetDrawMode(false);
    EXPECT_EQ(settings.drawMode, 2);
    EXPECT_EQ(host.dc.GetROP2(), R2_COPYPEN);

    // Drawing mode 0 is already exclusive-or, so neither call may change the setting. If switching
    // off set it to 2 regardless, the user's choice would be lost.
    settings.drawMode = 0;
    core.SetDrawMode(false);
    core.SetDrawMode(true);
    EXPECT_EQ(settings.drawMode, 0);
    EXPECT_EQ(host.repaints, 1);
    EXPECT_EQ(host.dc.GetROP2(), R2_NOTXORPEN);
}

TEST_F(InteractionTest, PaintDrawsOnlyUpToTheReplayPosition) {
    Point(100, 100);
    Point(200, 100);
    TRecordingDC all;
    core.Paint(all);
    core.state.commandMode = kModeReplay;
    // Replay draws only objects before stepStart, so at least the last point is left out. The
    // comparison expects fewer calls than the full picture but still some.
    core.stepStart = Drawing().activeEnd - 1;
    TRecordingDC replay;
    core.Paint(replay);
    EXPECT_LT(replay.calls.size(), all.calls.size());
    EXPECT_FALSE(replay.calls.empty());
}

}  // namespace

/*
 * Tests how menu commands, F1 and the help mode lead to help topics, using the fixture's help
 * object, which records the topics asked for in help.topics. Command 162 switches the help cursor
 * on; the next command then shows its own topic instead of running, and the mode ends.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>

#include "app/main_menu.h"
#include "app_fixture.h"
#include "file_dialog_driver.h"
#include "model/drawing.h"
#include "platform/strings.h"

namespace {

class HelpWiringTest : public ::testing::Test, public TAppFixture {
  protected:
    TKeepCurrentDir keepDir;
    void Choose(int command) { window->Menu().Action(command)->trigger(); }
    void Click(int x, int y) { QTest::mouseClick(&Draw(), Qt::LeftButton, {}, QPoint(x, y)); }
    int Mode() { return Core().state.commandMode; }
};

TEST_F(HelpWiringTest, HelpCursorThenNeuShowsItsTopicAndLeavesTheDrawing) {
    Start();
    Choose(121);
    Click(100, 100);
    const int objects = document.Drawing().Count();
    const bool modified = document.Changed();

    Choose(162);
    EXPECT_EQ(Core().state.helpMode, 2);
    EXPECT_EQ(Draw().Shape(), TCursorShape::HilfePfeil);
    // In help mode "Neu" asks nothing and discards nothing, although the point has changed the
    // drawing.
    Choose(101);
    EXPECT_EQ(help.topics, std::vector<int>{101});
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_EQ(document.Drawing().Count(), objects);
    EXPECT_EQ(document.Changed(), modified);
    EXPECT_EQ(Core().state.helpMode, 0);
    EXPECT_EQ(Draw().Shape(), TCursorShape::Arrow);
}

TEST_F(HelpWiringTest, HelpOnAnotherCommandCancelsTheRunningModeButF1InTheModeKeepsIt) {
    Start();
    Choose(122);
    ASSERT_EQ(Mode(), 122);
    QTest::keyClick(&Draw(), Qt::Key_F1);
    EXPECT_EQ(help.topics, std::vector<int>{122});
    EXPECT_EQ(Mode(), 122);

    Choose(162);
    Choose(133);
    EXPECT_EQ(help.topics, (std::vector<int>{122, 133}));
    EXPECT_EQ(Mode(), 0);
}

TEST_F(HelpWiringTest, CommandsOfTheProgramsWindowsShowTheirTopicInHelpMode) {
    Start();
    for (int command : {102, 103, 104, 105, 106, 201, 231, 91, 141, 143}) {
        SCOPED_TRACE(command);
        // Cleared for each command, so that the list must hold exactly its number.
        help.topics.clear();
        Choose(162);
        Choose(command);
        EXPECT_EQ(help.topics, std::vector<int>{command});
        EXPECT_EQ(Mode(), 0);
    }
    // None of the commands ran far enough to ask or report anything.
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(HelpWiringTest, F1InTheFileDialogOfMakroLadenShowsTopic143) {
    Start();
    int modeSeen = 0;
    AnswerNextDialog<TFileDialog>([this, &modeSeen](TFileDialog& dialog) {
        QTest::keyClick(&dialog, Qt::Key_F1);
        // The mode is read while the dialog is open, as Escape ends the command and sets it back
        // to 0.
        modeSeen = Mode();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    Choose(143);
    EXPECT_EQ(help.topics, std::vector<int>{143});
    EXPECT_EQ(modeSeen, 143);
    EXPECT_EQ(Mode(), 0);
}

TEST_F(HelpWiringTest, AMissingHelpFileIsReportedAndEndsTheHelpMode) {
    Start();
    // Makes the fixture's help refuse requests, as with a missing file; the help mode must still
    // end, or the next command would be taken for a help request too.
    help.available = false;
    Choose(162);
    Choose(101);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, LoadText(459));
    EXPECT_EQ(messages.boxes[0].caption, LoadText(451));
    EXPECT_EQ(Core().state.helpMode, 0);
}

}  // namespace

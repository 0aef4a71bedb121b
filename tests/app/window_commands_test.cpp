/*
 * Triggers menu actions as a user would and checks the mode, the help topic, the repainting and
 * the clipboard that follow. Dialogs are answered by a handler set up before the command, because
 * the command does not return while its dialog is open.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "app/main_menu.h"
#include "app_fixture.h"
#include "file_dialog_driver.h"
#include "ui/dialog_base.h"

namespace {

class WindowCommandsTest : public ::testing::Test, public TAppFixture {
  protected:
    void Choose(int command) { window->Menu().Action(command)->trigger(); }
    int Mode() { return Core().state.commandMode; }
};

TEST_F(WindowCommandsTest, DialogCommandsRunAsTheirOwnModeAndEndInTheIdleMode) {
    Start();
    for (int command : {105, 231, 91}) {
        SCOPED_TRACE(command);
        // A running construction gives way to the dialog.
        Choose(122);
        int modeSeen = 0;
        // Counted after command 122 has started, so only clearing done from here on can satisfy
        // the check for 231.
        int clearsBefore = Draw().ClearCount();
        AnswerNextDialog<TDialogBase>([this, &modeSeen](TDialogBase& dialog) {
            modeSeen = Mode();
            // F1 must ask for help on the running command; the list is emptied before each one, so
            // it holds exactly that number.
            QTest::keyClick(&dialog, Qt::Key_F1);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        help.topics.clear();
        Choose(command);
        EXPECT_EQ(modeSeen, command);
        EXPECT_EQ(help.topics, std::vector<int>{command});
        EXPECT_EQ(Mode(), 0);
        if (command == 231) {
            // Whatever the button, the drawing is drawn anew with the settings as they are.
            EXPECT_GT(Draw().ClearCount(), clearsBefore);
        }
    }
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(WindowCommandsTest, KopierenPutsTheDrawingOnTheClipboard) {
    Start();
    // Emptied first, so whatever is found afterwards comes from the command.
    QGuiApplication::clipboard()->clear();
    Choose(201);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasImage());
    EXPECT_TRUE(data->hasFormat("image/svg+xml"));
    EXPECT_TRUE(messages.boxes.empty());
}

}  // namespace

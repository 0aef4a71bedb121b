/*
 * Drives macro recording, playback and listing through the main window: menu actions and mouse
 * clicks go in, then the drawing, the mode number, the ready window and the profile file are
 * checked. The fixture's helpers do the user's part, and Midpoints and Ini read the results back.
 * State lives in the shared core, the drawing and macroList, so order matters: a command is chosen
 * first and the clicks after it feed that command. Answers to dialogs and message boxes are set
 * before the step that needs them.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <fstream>
#include <sstream>

#include "app/main_menu.h"
#include "app_fixture.h"
#include "file_dialog_driver.h"
#include "macros/macro.h"
#include "model/drawing.h"
#include "model/kinds.h"
#include "ui/macro_texts_dialog.h"
#include "ui/ready_dialog.h"

namespace {

class MacroWiringTest : public ::testing::Test, public TAppFixture {
  protected:
    TKeepCurrentDir keepDir;
    void Choose(int command) { window->Menu().Action(command)->trigger(); }
    void Click(int x, int y) { QTest::mouseClick(&Draw(), Qt::LeftButton, {}, QPoint(x, y)); }
    void PressReady() {
        TReadyDialog* ready = window->Ready();
        ASSERT_TRUE(ready->isVisible());
        QTest::mouseClick(ready->Control<QPushButton>(181), Qt::LeftButton);
    }
    std::vector<TGeoObject*> Midpoints() {
        std::vector<TGeoObject*> found;
        TDrawing& drawing = document.Drawing();
        // activeEnd is an inclusive index, hence <=; the test against Count() keeps At() inside
        // the list. Results keep index order.
        for (int i = 0; i <= drawing.activeEnd && i < drawing.Count(); ++i) {
            if (drawing.At(i)->kind == kMidpoint) {
                found.push_back(drawing.At(i));
            }
        }
        return found;
    }
    std::string Ini() {
        // A profile that was not written yields an empty string, so searches for expected entries
        // fail.
        std::ifstream in(dir.File("ORTHEX.INI"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(MacroWiringTest, AMidpointMacroRecordedOnABRunsOnPQ) {
    Start();
    Choose(121);
    Click(100, 100);
    Choose(121);
    Click(200, 100);
    Choose(133);
    Click(100, 100);
    Click(200, 100);
    ASSERT_EQ(Midpoints().size(), 1u);

    Choose(141);
    EXPECT_EQ(Core().state.commandMode, 141);
    EXPECT_EQ(window->Ready()->windowTitle(), "Geben Sie die Startobjekte ein !");
    Click(100, 100);
    Click(200, 100);
    PressReady();
    EXPECT_EQ(window->Ready()->windowTitle(), "Geben Sie die Zielobjekte ein !");
    // The target is the midpoint built above, at x = (100 + 200) / 2 = 150.
    Click(150, 100);
    // The answer must be set before PressReady, since the text dialog opens and closes within that
    // click.
    AnswerNextDialog<TMacroTextsDialog>([](TMacroTextsDialog& dialog) {
        auto* name = dialog.Control<QLineEdit>(301);
        name->selectAll();
        QTest::keyClicks(name, "Mitte");
        QTest::mouseClick(dialog.Control<QPushButton>(IDOK), Qt::LeftButton);
    });
    PressReady();
    EXPECT_EQ(Core().state.commandMode, 0);
    EXPECT_FALSE(window->Ready()->isVisible());
    ASSERT_EQ(macroList.Count(), 1);
    EXPECT_EQ(macroList.At(0)->name, "Mitte");
    ASSERT_FALSE(messages.boxes.empty());
    EXPECT_EQ(messages.boxes.back().text, "Das Makro wurde erfolgreich erstellt.");
    QAction* item = window->Menu().Popup(5)->actions().back();
    EXPECT_EQ(item->text(), "Mitte");

    Choose(121);
    Click(100, 300);
    Choose(121);
    Click(300, 300);
    item->trigger();
    EXPECT_EQ(Core().state.commandMode, 145);
    // The new points replace the recorded ones in the order clicked; the second click completes
    // the start objects and ends mode 145.
    Click(100, 300);
    Click(300, 300);
    EXPECT_EQ(Core().state.commandMode, 0);
    const std::vector<TGeoObject*> midpoints = Midpoints();
    ASSERT_EQ(midpoints.size(), 2u);
    EXPECT_TRUE(midpoints[1]->flags & OF_VISIBLE);
    EXPECT_TRUE(midpoints[1]->IsDefined());
}

TEST_F(MacroWiringTest, EscapeWhileRecordingDropsTheMacroAndHidesTheReadyWindow) {
    Start();
    Choose(121);
    Click(100, 100);
    Choose(141);
    Click(100, 100);
    // The macro is already in the list while it is being recorded, so Escape has to take it out
    // again.
    ASSERT_EQ(macroList.Count(), 1);
    QTest::keyClick(&Draw(), Qt::Key_Escape);
    EXPECT_EQ(macroList.Count(), 0);
    EXPECT_FALSE(window->Ready()->isVisible());
    EXPECT_EQ(Core().state.commandMode, 0);
}

TEST_F(MacroWiringTest, ClosingWithAnUnsavedMacroAnsweredNoListsOnlyTheSavedOnes) {
    Start();
    for (const char* name : {"Eins", "Zwei", "Drei"}) {
        macroList.Create(name, "");
    }
    // Indexes 0 and 1 get M1.MAK and M2.MAK; "Drei" stays without a file and makes closing ask.
    for (int i = 0; i < 2; ++i) {
        macroList.At(i)->fileName = dir.File("M" + std::to_string(i + 1) + ".MAK");
        macroList.At(i)->saved = true;
    }
    messages.answers = {IDNO};
    EXPECT_TRUE(window->close());
    const std::string ini = Ini();
    EXPECT_NE(ini.find("Makro01=" + dir.File("M1.MAK")), std::string::npos) << ini;
    EXPECT_NE(ini.find("Makro02=" + dir.File("M2.MAK")), std::string::npos) << ini;
    EXPECT_EQ(ini.find("Makro03"), std::string::npos) << ini;
}

}  // namespace

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <fstream>
#include <sstream>

#include "app/main_menu.h"
#include "app/main_menu_table.h"
#include "app_fixture.h"
#include "construct/readout.h"
#include "model/base_point.h"
#include "model/drawing.h"
#include "model/origin.h"
#include "platform/help.h"
#include "platform/profile.h"
#include "platform/strings.h"
#include "ui/status_bar.h"
#include "ui/tool_bar.h"

namespace {

class MainWindowTest : public ::testing::Test, public TAppFixture {
  protected:
    // The page is set first because ButtonRect takes just a button number. The check for an empty
    // rectangle stops a click whose position would belong to no button.
    void Click(int page, int button, Qt::KeyboardModifiers keys = {}) {
        TToolBar& bar = window->ToolBar();
        bar.SetPage(page);
        const QRect rect = bar.ButtonRect(button);
        ASSERT_FALSE(rect.isEmpty()) << page << "/" << button;
        QTest::mouseClick(&bar, Qt::LeftButton, keys, rect.center());
    }
    // A field without text gives an empty string, so a comparison fails normally instead of
    // reading through a null pointer.
    std::string FieldText(int n) const {
        const std::string* text = window->StatusBar().Fields().Text(n);
        return text != nullptr ? *text : std::string();
    }
    // The drawing takes ownership of the point; the returned pointer is for looking at it and must
    // not be deleted.
    TBasePoint* Point(double x, double y) {
        TDrawing& d = document.Drawing();
        return d.Add(std::make_unique<TBasePoint>(d, x, y, true));
    }
};

TEST_F(MainWindowTest, OpensWithTitleMenusBarsAndTheDrawingBetweenThem) {
    Start();
    EXPECT_EQ(window->windowTitle(), "ORTHEX");
    EXPECT_EQ(window->objectName(), "OrthexWindow");
    // A margin of 30 pixels on each side of a 1024 x 768 screen leaves 964 x 708.
    EXPECT_EQ(window->geometry(), QRect(30, 30, 1024 - 60, 768 - 60));

    const QList<QAction*> menus = window->menuBar()->actions();
    ASSERT_EQ(menus.size(), 8);
    QStringList titles;
    for (QAction* menu : menus) {
        titles << menu->text();
    }
    EXPECT_EQ(titles.join(' '),
              "&Datei &Bearbeiten &Zeichnen &Konstruieren Me&ssen &Makro &Verschiedenes &Hilfe");
    const QList<QAction*> hilfe = menus[7]->menu()->actions();
    ASSERT_EQ(hilfe.size(), 9);
    EXPECT_EQ(hilfe[8]->text(), QString::fromUtf8("&Über Orthex..."));
    EXPECT_TRUE(hilfe[3]->isSeparator());

    EXPECT_EQ(FieldText(1), "Zugmodus ");
    EXPECT_EQ(window->ToolBar().PageCount(), 4);
    EXPECT_EQ(window->ToolBar().Header().buttonWidth, 32);
    const QRect draw = Draw().geometry();
    EXPECT_EQ(Draw().objectName(), "DrawWindow");
    EXPECT_EQ(draw.top(), window->ToolBar().BarHeight());
    // QRect::bottom() is top + height - 1, so one is added to get the first row below the drawing,
    // where the status bar must begin.
    EXPECT_EQ(draw.bottom() + 1, window->StatusBar().geometry().top());
    EXPECT_EQ(Core().ClientWidth(), draw.width());
    // The coordinate system of the new drawing has its origin at the centre.
    const auto* origin = dynamic_cast<const TOrigin*>(document.Drawing().At(0));
    ASSERT_NE(origin, nullptr);
    EXPECT_DOUBLE_EQ(origin->x, draw.width() / 2.0);
    EXPECT_FALSE(window->FirstStart());
}

TEST_F(MainWindowTest, NarrowScreensGetTheSmallToolbar) {
    Start({}, {640, 480});
    EXPECT_EQ(window->ToolBar().Header().buttonWidth, 24);
    // The bar is the 24-pixel button with 3 pixels above and below, 30 in all, plus the tabs.
    EXPECT_EQ(window->ToolBar().BarHeight(), 3 + 24 + 3 + window->ToolBar().TabHeight());
}

TEST_F(MainWindowTest, ToolbarButtonsSendTheirCommandsWithCtrlAndShift) {
    Start();
    UseModes();
    // Shift asks for repetition, but the command decides whether that is granted: 122 repeats, 101
    // does not. Ctrl selects a second command on the same button, as 125 becomes 131 on page 2,
    // button 9.
    const struct {
        int page;
        int button;
        Qt::KeyboardModifiers keys;
        int command;
        bool repeat;
    } cases[] = {
        {1, 1, {}, 101, false},
        {1, 1, Qt::ShiftModifier, 101, false},
        {1, 13, {}, 153, false},
        {2, 7, Qt::ShiftModifier, 122, true},
        {2, 9, {}, 125, false},
        {2, 9, Qt::ControlModifier, 131, false},
        {2, 19, {}, 129, false},
        {4, 5, {}, 156, false},
        {4, 5, Qt::ControlModifier, 89, false},
        {4, 4, {}, 243, false},
    };
    for (const auto& c : cases) {
        Click(c.page, c.button, c.keys);
        ASSERT_FALSE(modes.commands.empty());
        EXPECT_EQ(modes.commands.back(), c.command) << c.page << "/" << c.button;
        EXPECT_EQ(Core().state.repeatCommand, c.repeat) << c.command;
        // The page sits in the upper 16 bits and the button in the lower ones: page 2, button 7
        // gives 0x20007.
        EXPECT_EQ(window->LastToolButton(), (static_cast<std::uint32_t>(c.page) << 16) |
                                                static_cast<std::uint32_t>(c.button));
        // The end of the command's mode lets its button up.
        Core().Escape();
        EXPECT_EQ(window->ToolBar().IsDown(c.button, c.page), 0);
    }
    // One command per click: a button that sent two would still pass the checks on back() but fail
    // this count.
    EXPECT_EQ(modes.commands.size(), std::size(cases));

    // The term input is the main window's own command: it opens TERM_EINGABE in mode 157.
    Click(4, 7);
    EXPECT_EQ(modes.commands.size(), std::size(cases));
    EXPECT_EQ(Core().state.commandMode, 157);
    EXPECT_NE(window->DrawWindow().Dialogs().WatchedTerms(), nullptr);
    Core().Escape();
}

TEST_F(MainWindowTest, HelpButtonsTurnOnTheHelpCursorForTheNextCommand) {
    Start();
    UseModes();
    Click(2, 20);
    EXPECT_EQ(Core().state.helpMode, 2);
    EXPECT_EQ(Draw().Shape(), TCursorShape::HilfePfeil);
    // In help mode the command number becomes the help topic and the command itself is not sent.
    // Showing the topic also ends help mode, so a second choice would run normally.
    window->Menu().Action(101)->trigger();
    EXPECT_EQ(help.topics, std::vector<int>{101});
    EXPECT_TRUE(modes.commands.empty());
    EXPECT_EQ(Core().state.helpMode, 0);
    EXPECT_EQ(window->LastToolButton(), 0u);
    EXPECT_EQ(window->ToolBar().IsDown(20, 2), 0);
}

TEST_F(MainWindowTest, ReleasingOffTheButtonOrPressingADownButtonAgainCancels) {
    Start();
    UseModes();
    TToolBar& bar = window->ToolBar();
    bar.SetPage(2);
    const QPoint on = bar.ButtonRect(7).center();
    QTest::mousePress(&bar, Qt::LeftButton, {}, on);
    // Two pixels above the lower edge is still inside the bar but below the button, so the release
    // reaches the bar without hitting the button.
    QTest::mouseMove(&bar, QPoint(on.x(), bar.BarHeight() - 2));
    Core().state.commandMode = 128;  // a mode that the release has to end
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(on.x(), bar.BarHeight() - 2));
    EXPECT_TRUE(modes.commands.empty());
    EXPECT_EQ(modes.escapes, 1);
    EXPECT_EQ(Core().state.commandMode, 0);

    Click(2, 7);
    ASSERT_EQ(modes.commands, std::vector<int>{122});
    EXPECT_EQ(bar.IsDown(7, 2), 1);
    // The button is still down from the first click, so this one only releases it; the command
    // count stays at 1.
    Click(2, 7);
    EXPECT_EQ(modes.commands.size(), 1u);
    EXPECT_EQ(bar.IsDown(7, 2), 0);
}

TEST_F(MainWindowTest, FormAndColourPageKeepsItsGroupsAndDoesNotEndTheMode) {
    Start();
    UseModes();
    TToolBar& bar = window->ToolBar();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.TabRect(3).center());
    EXPECT_EQ(bar.GetPage(), 3);
    EXPECT_EQ(modes.commands, std::vector<int>{119});
    // The low 16 bits of GetSel hold the button number selected in a group. The groups 2, 3 and 4
    // start with buttons 3, 7 and 9.
    EXPECT_EQ(bar.GetSel(2) & 0xFFFF, 3u);
    EXPECT_EQ(bar.GetSel(3) & 0xFFFF, 7u);
    EXPECT_EQ(bar.GetSel(4) & 0xFFFF, 9u);

    const int escapes = modes.escapes;
    Click(3, 2);
    EXPECT_EQ(bar.GetSel(2) & 0xFFFF, 2u);
    // Pressing the selected button again does not leave the group empty: the selection falls back
    // from 2 to 3, its starting value.
    Click(3, 2);
    EXPECT_EQ(bar.GetSel(2) & 0xFFFF, 3u);
    EXPECT_EQ(modes.escapes, escapes);
    EXPECT_EQ(modes.commands.size(), 1u);

    Click(3, 17);
    EXPECT_EQ(help.topics, std::vector<int>{119});
    // SetPage answers -1 both for a page beyond the four that exist and for the page already
    // showing; neither changes the current page.
    EXPECT_EQ(bar.SetPage(5), -1);
    EXPECT_EQ(bar.SetPage(3), -1);
    EXPECT_EQ(bar.GetPage(), 3);
}

TEST_F(MainWindowTest, MenuProfileGreysItemsAndHidesButtonsLeavingTheLargestGap) {
    const std::string ini = dir.File("ORTHEX.INI");
    // Written before Start, because the profile picked by /C5 takes effect while the window is
    // being built. Number 5 becomes the key P05, and P0501 lists the commands to block.
    WriteProfileString(ini, "PROFILNAMEN", "P05", "Ohne Laden und Speichern");
    WriteProfileString(ini, "PROFILE", "P0501", "102 103");
    Start({"/C5"});
    EXPECT_EQ(settings.profileNumber, 5);
    EXPECT_FALSE(window->Menu().Action(102)->isEnabled());
    EXPECT_FALSE(window->Menu().Action(103)->isEnabled());
    EXPECT_TRUE(window->Menu().Action(104)->isEnabled());
    const TToolBarPage& page = window->ToolBar().Page(1);
    EXPECT_FALSE(page.Button(2).visible);
    EXPECT_FALSE(page.Button(3).visible);
    // Button 4 closes up to button 1: one button width of 32 plus a single gap of 16, with no room
    // kept for the hidden buttons 2 and 3.
    EXPECT_EQ(page.Button(4).x, page.Button(1).x + 32 + 16);
}

TEST_F(MainWindowTest, TitleFollowsTheFileNameCutTo78Characters) {
    Start();
    window->SetTitle("/home/lehrer/Mein Dreieck.geo");
    EXPECT_EQ(window->windowTitle(), "ORTHEX - [ /home/lehrer/Mein Dreieck.geo ]");
    window->SetTitle("/" + std::string(99, 'a'));
    const QString title = window->windowTitle();
    ASSERT_TRUE(title.endsWith(" ]"));
    // The limit of 78 counts the program name but not the closing " ]". "ORTHEX - [ " takes 11
    // characters, which leaves 67 of the 100 in this path.
    EXPECT_EQ(title.size() - 2, 78);
    window->SetTitle("");
    EXPECT_EQ(window->windowTitle(), "ORTHEX");
}

TEST_F(MainWindowTest, StatusFieldsRefuseBadNumbersAndRepeatedTexts) {
    Start();
    TStatusBar& bar = window->StatusBar();
    EXPECT_FALSE(bar.SetFieldStart(0, 5));
    EXPECT_FALSE(bar.SetFieldStart(21, 5));
    EXPECT_FALSE(bar.SetFieldText(0, "x"));
    // The field reads back as "Zugmodus " with a trailing blank, yet the text without it still
    // counts as the same.
    EXPECT_FALSE(bar.SetFieldText(1, "Zugmodus"));  // the same text draws nothing
    window->ShowPrompt(19);
    EXPECT_EQ(FieldText(1), "Die Zeichnung verschieben. ");
}

TEST_F(MainWindowTest, MacroPromptNamesTheNextStartObject) {
    Start();
    // The pair supplies the number and the kind of the object wanted next: 2 becomes " 2.
    // Startobjekt" and 49 is worded as "einen Kreis". The prompt asks the source when it is shown,
    // so source and mode are set first.
    window->SetStartObjectSource([] { return std::make_pair(2, 49); });
    Core().state.commandMode = 145;
    window->ShowPrompt(15);
    EXPECT_EQ(FieldText(1), " 2. Startobjekt: Geben Sie einen Kreis ein ! ");
}

TEST_F(MainWindowTest, MacroCommandsRunTheirMacroOrShowItsHelp) {
    Start();
    UseModes();
    macroList.Create("Inkreis", "");
    TMacro& second = macroList.Create("Umkreis", "");
    // Create alone adds no menu item. "Umkreis" is therefore the only macro in the menu but has
    // index 1 in macroList, and it is this list index that must reach the modes.
    macroList.AddMenuEntry(second);
    const QList<QAction*> items = window->Menu().Popup(macroPopupIndex)->actions();
    ASSERT_EQ(items.size(), 7);
    EXPECT_EQ(items.back()->text(), "Umkreis");

    items.back()->trigger();
    EXPECT_EQ(modes.macrosRun, std::vector<int>{1});
    Core().state.helpMode = 2;
    items.back()->trigger();
    EXPECT_EQ(modes.macroHelps, std::vector<int>{1});
    EXPECT_EQ(Core().state.helpMode, 0);
    EXPECT_TRUE(modes.commands.empty());
}

TEST_F(MainWindowTest, TheMakroMenuEndsWithItsSeparatorWhileNoMacroIsLoaded) {
    Start();
    QMenu* menu = window->Menu().Popup(macroPopupIndex);
    menu->popup(window->mapToGlobal(QPoint(40, 40)));
    QApplication::processEvents();
    ASSERT_TRUE(menu->actions().back()->isSeparator());
    // Qt by default collapses a separator at the end of a menu and gives it an empty rectangle.
    // The menu is really opened first so that its layout is worked out.
    EXPECT_FALSE(menu->actionGeometry(menu->actions().back()).isEmpty());
    menu->close();
}

TEST_F(MainWindowTest, KeysGivenToTheMainWindowReachTheDrawingWindow) {
    Start();
    const double cx = Core().ClientWidth() * 0.5;
    const double cy = Core().ClientHeight() * 0.5;
    TBasePoint* p = Point(cx + 100, cy);
    window->setFocus();
    QTest::keyClick(window.get(), Qt::Key_G);
    // The offset from the centre grows from 100 to 150, while y lies on the centre line and stays.
    // F6 brings the point back, compared with a tolerance for rounding.
    EXPECT_DOUBLE_EQ(p->x, cx + 150);
    EXPECT_DOUBLE_EQ(p->y, cy);
    QTest::keyClick(window.get(), Qt::Key_F6);
    EXPECT_NEAR(p->x, cx + 100, 1e-9);

    // Not in help mode.
    Core().state.helpMode = 2;
    QTest::keyClick(window.get(), Qt::Key_G);
    EXPECT_NEAR(p->x, cx + 100, 1e-9);
}

TEST_F(MainWindowTest, ReadoutShowsThePointsExactCoordinatesAtTheRightEnd) {
    Start();
    document.Drawing().At(0)->SetVisible(true);
    Point(201.4, 150.6);
    // The mouse is 1.6 pixels right of and 1.4 below the point. The read-out must snap to the
    // point's own 201.4 and 150.6, not show the mouse position.
    QTest::mouseMove(&Draw(), QPoint(203, 152));
    TStatusBar& bar = window->StatusBar();
    EXPECT_EQ(bar.Fields().Start(2), bar.GetWidth() - window->CoordFieldWidth());
    const TRealPoint user = WindowToCoord(document.Drawing(), 201.4, 150.6);
    EXPECT_EQ(FieldText(2), CoordinateText(user.x, user.y) + " ");

    document.Drawing().At(0)->SetVisible(false);
    QTest::mouseMove(&Draw(), QPoint(300, 300));
    // The read-out depends on the coordinate system being visible; with the origin hidden its
    // field has no place, shown by a start of -1.
    EXPECT_EQ(bar.Fields().Start(2), -1);

    // After a resize the shown read-out moves with the right edge.
    document.Drawing().At(0)->SetVisible(true);
    QTest::mouseMove(&Draw(), QPoint(310, 300));
    window->resize(window->width() - 100, window->height());
    QApplication::processEvents();
    // After a resize the field starts 12 pixels further left than after a mouse move.
    EXPECT_EQ(bar.Fields().Start(2), bar.GetWidth() - window->CoordFieldWidth() - 12);
}

TEST_F(MainWindowTest, MinimisedPlacementStoresAbsoluteSizesAndDoesNotMove) {
    Start();
    const QRect before = Draw().geometry();
    const int bars = window->ToolBar().BarHeight() + window->StatusBar().GetHeight();
    // A height of 20 is less than the two bars need, so the drawing's height comes out negative.
    // The core keeps its absolute value: with bars of 80, 20 - 80 = -60 is stored as 60. The
    // widget itself stays where it was.
    Draw().Place(300, 20, window->ToolBar().BarHeight(), window->StatusBar().GetHeight());
    EXPECT_EQ(Draw().geometry(), before);
    EXPECT_EQ(Core().ClientWidth(), 300);
    EXPECT_EQ(Core().ClientHeight(), bars - 20);
    Draw().Place(400, 300 + bars, window->ToolBar().BarHeight(), window->StatusBar().GetHeight());
    EXPECT_EQ(Draw().geometry(), QRect(0, window->ToolBar().BarHeight(), 400, 300));
}

TEST_F(MainWindowTest, HelpCommandsGoToTheHelpAndReportAMissingOne) {
    Start();
    window->Command(161);
    window->Command(163);
    // Command 161 is its own topic, whereas 163 asks for topic 0.
    EXPECT_EQ(help.topics, (std::vector<int>{161, 0}));
    help.available = false;
    window->Command(164);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, LoadText(459));
    EXPECT_EQ(messages.boxes[0].caption, LoadText(451));
}

TEST_F(MainWindowTest, F1OnAMenuItemShowsItsHelp) {
    Start();
    UseModes();
    QMenu* datei = window->Menu().Popup(0);
    datei->popup(window->mapToGlobal(QPoint(10, 10)));
    // F1 refers to the highlighted item, so one has to be active before the key is sent. The menu
    // then closes without running command 102.
    datei->setActiveAction(window->Menu().Action(102));
    QTest::keyClick(datei, Qt::Key_F1);
    EXPECT_EQ(help.topics, std::vector<int>{102});
    EXPECT_TRUE(modes.commands.empty());
    EXPECT_FALSE(datei->isVisible());
}

TEST_F(MainWindowTest, ClosingSavesTheSettingsAndAsksAboutAChangedDrawing) {
    Start();
    UseModes();
    Point(100, 100);
    settings.zoomFactor = 2.5;

    messages.answers = {IDCANCEL};
    // Cancel keeps the window open, yet the settings are already in the profile afterwards: they
    // are written whatever the answer. The value is padded to ten characters with three decimals.
    EXPECT_FALSE(window->close());
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, LoadText(461));
    EXPECT_EQ(messages.boxes[0].type, static_cast<unsigned>(MB_YESNOCANCEL | MB_ICONQUESTION));
    std::ifstream in(dir.File("ORTHEX.INI"));
    std::stringstream ini;
    ini << in.rdbuf();
    EXPECT_NE(ini.str().find("Zoomfaktor=     2.500"), std::string::npos);

    // Yes saves first; a save that did not happen keeps the program running.
    messages.answers = {IDYES};
    // Yes sends command 103, which is merely recorded here. The drawing thus stays unsaved and the
    // window must refuse to close.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(modes.commands, std::vector<int>{103});

    messages.answers = {IDNO};
    EXPECT_TRUE(window->close());
}

TEST_F(MainWindowTest, ClosingInHelpModeShowsTheTopicOfEnde) {
    Start();
    Core().state.helpMode = 2;
    // Closing counts as a command in help mode: it shows topic 107 and keeps the window. Help mode
    // is over after that, so the second close succeeds.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(help.topics, std::vector<int>{107});
    EXPECT_TRUE(window->close());
}

}  // namespace

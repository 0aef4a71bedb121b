/*
 * Records macros through the menu and runs them, with clicks on the drawing window and answers to
 * the dialogs. A recording goes from command 141 to picks of start objects, a press on the ready
 * window, picks of targets and a second press, which asks for the texts and leaves a new menu
 * item; a run triggers that item and picks as many start objects as were recorded. The tests then
 * look at the drawing up to activeEnd, at macroList and at commandMode, which is back at 0 after a
 * finished or broken-off recording.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <cmath>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "app_fixture.h"
#include "file_dialog_driver.h"
#include "model/base_point.h"
#include "model/drawing.h"
#include "model/kinds.h"
#include "platform/strings.h"
#include "support/gui_actions.h"
#include "support/screen_grab.h"
#include "ui/construction_text_dialog.h"
#include "ui/macro_texts_dialog.h"
#include "ui/object_choice_dialog.h"
#include "ui/ready_dialog.h"

namespace {

const char kNotDerivable[] = "Dieses Zielobjekt läßt sich nicht aus den Anfangsobjekten ableiten !";
const char kStartAndTarget[] = "Ein Objekt kann nicht gleichzeitig Start- und Zielobjekt sein !";

struct TPick {
    int x;
    int y;
    const char* choice = nullptr;  // the object to take when the click hits several
};

class MacroGuiTest : public ::testing::Test, public TAppFixture {
  protected:
    void SetUp() override { Start(); }
    TDrawing& Drawing() { return document.Drawing(); }
    void Choose(int command) {
        window->Menu().Action(command)->trigger();
        QApplication::processEvents();
    }
    void Click(int x, int y) { ClickAt(Draw(), x, y); }
    // A click on several objects at once; the choice dialog is answered with the named one.
    void ClickChoosing(int x, int y, const char* name) {
        // Queued before the click, which opens the modal choice dialog and returns after it is
        // closed.
        AnswerDialog<TObjectChoiceDialog>([name](TObjectChoiceDialog& dialog) {
            auto* list = dialog.Control<QListWidget>(201);
            const auto found = list->findItems(name, Qt::MatchExactly);
            if (found.empty()) {
                ADD_FAILURE() << "no " << name << " to choose";
            } else {
                list->setCurrentItem(found.front());
            }
            // With the name missing, Cancel still closes the dialog, so the test fails instead of
            // hanging.
            PressButton(dialog, found.empty() ? IDCANCEL : IDOK);
        });
        Click(x, y);
    }
    void Point(int x, int y) {
        Choose(121);
        Click(x, y);
    }
    // A construction command followed by its picks.
    void Build(int command, std::vector<QPoint> picks) {
        Choose(command);
        for (const QPoint& p : picks) {
            Click(p.x(), p.y());
        }
    }
    void PressReady() {
        TReadyDialog* ready = window->Ready();
        // Ends this helper alone when it fails: the calling test goes on, with the failure
        // recorded.
        ASSERT_TRUE(ready->isVisible());
        QTest::mouseClick(ready->Control<QPushButton>(181), Qt::LeftButton);
        QApplication::processEvents();
    }
    // Records a macro through the menu: start picks, "Okay, fertig", target picks, the texts
    // dialog answered with OK, "Okay, fertig" again. Gives back its menu item.
    QAction* Record(std::vector<QPoint> starts, std::vector<TPick> targets) {
        Choose(141);
        for (const QPoint& p : starts) {
            Click(p.x(), p.y());
        }
        PressReady();
        for (const TPick& p : targets) {
            if (p.choice) {
                ClickChoosing(p.x, p.y, p.choice);
            } else {
                Click(p.x, p.y);
            }
        }
        // The second press opens the texts dialog, so its answer has to be queued before it.
        AnswerNextDialog<TMacroTextsDialog>([](TMacroTextsDialog& dialog) {
            Retype(dialog.Control<QLineEdit>(301), "Probe");
            QTest::mouseClick(dialog.Control<QPushButton>(IDOK), Qt::LeftButton);
        });
        PressReady();
        // Holds for the first macro of a test, so a test can call Record() once.
        EXPECT_EQ(macroList.Count(), 1);
        EXPECT_EQ(Core().state.commandMode, 0);
        // New macros go to the end of menu 5, so the last action is the one just recorded.
        return window->Menu().Popup(5)->actions().back();
    }
    void Run(QAction* item, std::vector<QPoint> picks) {
        item->trigger();
        QApplication::processEvents();
        // The macro waits in mode 145 for its start objects and builds after the last pick, so the
        // picks must match the number recorded; with fewer the mode would not get back to 0.
        EXPECT_EQ(Core().state.commandMode, 145);
        for (const QPoint& p : picks) {
            Click(p.x(), p.y());
        }
        EXPECT_EQ(Core().state.commandMode, 0);
    }
    int Active() { return Drawing().activeEnd; }
    TGeoObject* Last() { return Drawing().At(Drawing().activeEnd); }
    std::vector<TBasePoint*> OfKind(int kind) {
        std::vector<TBasePoint*> found;
        // activeEnd is an index and is included; objects behind it do not count. Callers pass
        // kinds of points, which the cast to TBasePoint relies on.
        for (int i = 0; i <= Drawing().activeEnd && i < Drawing().Count(); ++i) {
            if (Drawing().At(i)->kind == kind) {
                found.push_back(static_cast<TBasePoint*>(Drawing().At(i)));
            }
        }
        return found;
    }
};

TEST_F(MacroGuiTest, RunningTheMidpointMacroAgainOnTheSamePointsBuildsNothing) {
    Point(100, 100);
    Point(200, 100);
    Build(133, {{100, 100}, {200, 100}});
    QAction* item = Record({{100, 100}, {200, 100}}, {{150, 100}});
    Point(100, 300);
    Point(300, 300);
    Run(item, {{100, 300}, {300, 300}});
    ASSERT_EQ(OfKind(kMidpoint).size(), 2u);
    // The second run finds the midpoint of these two points already there and uses it, so
    // activeEnd does not move.
    const int before = Active();
    Run(item, {{100, 300}, {300, 300}});
    EXPECT_EQ(Active(), before);
    EXPECT_EQ(OfKind(kMidpoint).size(), 2u);
}

TEST_F(MacroGuiTest, ASegmentStartObjectHandsOnBothOfItsEndPoints) {
    Point(100, 100);
    Point(200, 100);
    Build(122, {{100, 100}, {200, 100}});
    Build(133, {{100, 100}, {200, 100}});
    // (130, 100) lies on the segment away from its ends and its midpoint, so it hits the segment
    // alone. At (150, 100) the midpoint lies on the segment, and the choice dialog has to name it.
    QAction* item = Record({{130, 100}}, {{150, 100, "P6"}});
    Point(100, 300);
    Point(300, 300);
    Build(122, {{100, 300}, {300, 300}});
    Run(item, {{130, 300}});
    const std::vector<TBasePoint*> midpoints = OfKind(kMidpoint);
    ASSERT_EQ(midpoints.size(), 2u);
    // Halfway from 100 to 300 is 200. The run was given the segment alone, so both ends must have
    // come from it.
    EXPECT_NEAR(midpoints[1]->x, 200, 1e-6);
    EXPECT_NEAR(midpoints[1]->y, 300, 1e-6);
    EXPECT_TRUE(midpoints[1]->flags & OF_VISIBLE);
}

// Two circles of radius 100 around A (200, 300) and B (300, 300), each through the other's
// centre; they meet at (250, 300 -/+ 86.6).
TEST_F(MacroGuiTest, CirclesPickedInTheOtherOrderGiveTheCorrespondingIntersection) {
    Point(200, 300);
    Point(300, 300);
    Build(124, {{200, 300}, {300, 300}});
    Build(124, {{300, 300}, {200, 300}});
    // Each pick lies where one circle is alone: x = 100 is the left edge of A's circle (200 -
    // 100), x = 400 the right edge of B's (300 + 100).
    Build(132, {{100, 300}, {400, 300}});
    const std::vector<TBasePoint*> first = OfKind(kCircleIntersection);
    const std::vector<TBasePoint*> second = OfKind(kSecondIntersection);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    // The model tells which intersection is the upper one, 213 or 387 after rounding, so the test
    // does not depend on that order.
    const int fy = static_cast<int>(std::lround(first[0]->y));
    const int sy = static_cast<int>(std::lround(second[0]->y));
    ASSERT_NE(fy, sy);
    // Targets: both intersections and the midpoint of the first one and A.
    Build(133, {{250, fy}, {200, 300}});
    QAction* item =
        Record({{100, 300}, {400, 300}}, {{250, fy, "P6"}, {250, sy, "P7"}, {225, (fy + 300) / 2}});

    // Picked as B's circle, then A's: the roles of A and B and of the two intersections swap.
    Run(item, {{400, 300}, {100, 300}});
    // Both intersections exist already and are reused, so the counts stay at one.
    EXPECT_EQ(OfKind(kCircleIntersection).size(), 1u);
    EXPECT_EQ(OfKind(kSecondIntersection).size(), 1u);
    const std::vector<TBasePoint*> midpoints = OfKind(kMidpoint);
    ASSERT_EQ(midpoints.size(), 2u);
    // With the roles swapped the midpoint joins the second intersection and B instead of the first
    // and A: x is (250 + 300) / 2 = 275.
    EXPECT_NEAR(midpoints[1]->x, (second[0]->x + 300) / 2, 1e-6);
    EXPECT_NEAR(midpoints[1]->y, (second[0]->y + 300) / 2, 1e-6);

    // The same on a fresh pair moved by 400 to the right, where nothing can be reused.
    Point(600, 300);
    Point(700, 300);
    Build(124, {{600, 300}, {700, 300}});
    Build(124, {{700, 300}, {600, 300}});
    // Again the right circle first: 800 is 700 + 100 and 500 is 600 - 100. The new midpoint lands
    // at x = 675, that is 275 + 400.
    Run(item, {{800, 300}, {500, 300}});
    ASSERT_EQ(OfKind(kMidpoint).size(), 3u);
    EXPECT_NEAR(OfKind(kMidpoint)[2]->x, midpoints[1]->x + 400, 1e-6);
    EXPECT_NEAR(OfKind(kMidpoint)[2]->y, midpoints[1]->y, 1e-6);
}

TEST_F(MacroGuiTest, AnUnusableTargetIsReportedAndEndsTheRecording) {
    struct TCase {
        const char* what;
        std::vector<QPoint> starts;
        QPoint target;
        const char* message;
    };
    // The midpoint rests on both points, so with (100, 100) alone as start the point (200, 100)
    // stays free. Both cases share one drawing, as a failed recording must leave no macro and no
    // mode behind.
    const std::vector<TCase> cases = {
        {"start object as target", {{100, 100}, {200, 100}}, {100, 100}, kStartAndTarget},
        {"depends on a free point", {{100, 100}}, {150, 100}, kNotDerivable},
    };
    Point(100, 100);
    Point(200, 100);
    Build(133, {{100, 100}, {200, 100}});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        messages.boxes.clear();
        Choose(141);
        for (const QPoint& p : c.starts) {
            Click(p.x(), p.y());
        }
        PressReady();
        Click(c.target.x(), c.target.y());
        ASSERT_EQ(messages.boxes.size(), 1u);
        EXPECT_EQ(messages.boxes[0].text, c.message);
        EXPECT_EQ(messages.boxes[0].caption, "Makro-Fehler!");
        EXPECT_EQ(macroList.Count(), 0);
        EXPECT_EQ(Core().state.commandMode, 0);
        EXPECT_FALSE(window->Ready()->isVisible());
    }
}

TEST_F(MacroGuiTest, OkayTwiceWithNothingPickedDropsTheMacroSilently) {
    const int entries = window->Menu().Popup(5)->actions().size();
    Choose(141);
    // The macro is in the list from the start of the recording and must be taken out again.
    ASSERT_EQ(macroList.Count(), 1);
    PressReady();
    PressReady();
    EXPECT_EQ(macroList.Count(), 0);
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_EQ(Core().state.commandMode, 0);
    EXPECT_FALSE(window->Ready()->isVisible());
    EXPECT_EQ(window->Menu().Popup(5)->actions().size(), entries);
}

TEST_F(MacroGuiTest, TheConstructionDescriptionDuringARecordingCancelsIt) {
    Point(100, 100);
    Choose(141);
    Click(100, 100);
    ASSERT_TRUE(window->Ready()->isVisible());
    AnswerDialog<TConstructionTextDialog>(
        [](TConstructionTextDialog& dialog) { PressButton(dialog, IDCANCEL); });
    Choose(92);
    EXPECT_FALSE(window->Ready()->isVisible());
    EXPECT_EQ(macroList.Count(), 0);
    EXPECT_EQ(Core().state.commandMode, 0);
}

TEST_F(MacroGuiTest, AThirtyFirstMacroIsRefusedBeforeItsRecordingStarts) {
    for (int i = 0; i < 30; ++i) {
        macroList.AddMenuEntry(macroList.Create("M" + std::to_string(i), ""));
    }
    const int entries = window->Menu().Popup(5)->actions().size();
    Point(100, 100);
    Choose(141);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, LoadText(760));
    EXPECT_EQ(macroList.Count(), 30);
    EXPECT_EQ(Core().state.commandMode, 0);
    EXPECT_FALSE(window->Ready()->isVisible());
    EXPECT_EQ(window->Menu().Popup(5)->actions().size(), entries);

    // Once one is deleted, the next recording gets the free entry.
    macroList.Remove(0);
    Choose(141);
    EXPECT_EQ(Core().state.commandMode, 141);
    // A command number other than 0 shows that the new macro, last in the list, has got its menu
    // entry.
    EXPECT_NE(macroList.At(macroList.Count() - 1)->commandNumber, 0);
}

}  // namespace

namespace {

TEST_F(MacroGuiTest, PickedStartPointsBlinkWithTheirNamesInBothPhasesOfTheRecording) {
    auto* a = Drawing().Add(std::make_unique<TBasePoint>(Drawing(), 300, 300, true));
    a->SetName("A");
    a->ShowName(true);
    Draw().RepaintNow();
    const QRect around(270, 270, 60, 60);
    // Counts the pixels around the point that are not white; the mask drops the alpha byte.
    const auto marked = [&] {
        const QImage screen = ScreenOf(Draw());
        int count = 0;
        for (int y = around.top(); y <= around.bottom(); ++y) {
            for (int x = around.left(); x <= around.right(); ++x) {
                count += (screen.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu;
            }
        }
        return count;
    };
    const int shown = marked();
    ASSERT_GT(shown, 20);  // the point and its name
    // Watches the screen for a few blink phases: the fewest and the most pixels seen.
    const auto watch = [&] {
        int least = shown;
        int most = 0;
        // At most 30 looks, 20 ms apart, about 600 ms; the loop ends early once the area was seen
        // both empty and fully drawn.
        for (int i = 0; i < 30 && !(least == 0 && most >= shown); ++i) {
            QTest::qWait(20);
            const int now = marked();
            least = std::min(least, now);
            most = std::max(most, now);
        }
        return std::pair{least, most};
    };

    Choose(141);
    Click(300, 300);
    const auto [offStart, onStart] = watch();
    EXPECT_EQ(offStart, 0) << "point and name never went off together";
    EXPECT_GE(onStart, shown) << "point and name never came back";

    PressReady();
    const auto [offTarget, onTarget] = watch();
    EXPECT_EQ(offTarget, 0);
    EXPECT_GE(onTarget, shown);

    // Escape breaks the recording off; the point must then stand fully drawn, whichever blink
    // phase it was in.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(marked(), shown);
}

}  // namespace

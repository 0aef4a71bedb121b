/*
 * Drives the constructions through the real window with synthetic mouse, key and dialog input,
 * then checks the drawing, the command mode and the recorded messages. A typical test places
 * objects directly in the drawing, starts a command by number, clicks pixel positions and looks at
 * the last object. Positions are pixels of the drawing window, so the coordinates given to the
 * helpers and to the clicks are the same. Mode 0 means that no command is running, and the tests
 * use it to see that a construction has finished. Dialogs are answered either by a callback set up
 * before the command or through the pointer of an open dialog.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "app_fixture.h"
#include "construct/constructions.h"
#include "construct/mode_table.h"
#include "model/angle.h"
#include "model/drawing.h"
#include "model/fixed_segment.h"
#include "model/kinds.h"
#include "model/line.h"
#include "model/midpoint.h"
#include "model/name_label.h"
#include "model/segment.h"
#include "model/term_angle_line.h"
#include "model/term_circle.h"
#include "platform/strings.h"
#include "support/gui_actions.h"
#include "ui/constant_dialog.h"
#include "ui/object_choice_dialog.h"
#include "ui/point_dialog.h"
#include "ui/term_input_dialog.h"
#include "ui/term_values_dialog.h"
#include "ui/tool_bar.h"
#include "ui/watched_terms_dialog.h"

namespace {

// SetUp starts a new window for each test, so no drawing, mode or message carries over to the
// next.
class ConstructGuiTest : public ::testing::Test, public TAppFixture {
  protected:
    void SetUp() override { Start(); }
    TDrawing& Drawing() { return document.Drawing(); }
    void Click(int x, int y, Qt::KeyboardModifiers keys = {}) {
        // The pointer moves there first, as a real mouse would, so that code following the pointer
        // knows the position before the press.
        QTest::mouseMove(&Draw(), QPoint(x, y));
        QTest::mouseClick(&Draw(), Qt::LeftButton, keys, QPoint(x, y));
        QApplication::processEvents();
    }
    void Drag(QPoint from, QPoint to) {
        QTest::mouseMove(&Draw(), from);
        QTest::mousePress(&Draw(), Qt::LeftButton, {}, from);
        // QPoint rounds the quarter step: for 3 pixels it is 1, for 60 it is 15. The last move
        // goes to the exact end, so rounding never shifts where the drag finishes.
        const QPoint step = (to - from) / 4;
        for (int i = 1; i < 4; ++i) {
            QTest::mouseMove(&Draw(), from + step * i);
        }
        QTest::mouseMove(&Draw(), to);
        QTest::mouseRelease(&Draw(), Qt::LeftButton, {}, to);
        QApplication::processEvents();
    }
    void Command(int command) {
        window->Command(command);
        QApplication::processEvents();
    }
    void ToolButton(int page, int button, Qt::KeyboardModifiers keys = {}) {
        TToolBar& bar = window->ToolBar();
        // The page is set first, because the button's rectangle is looked up on the bar as it then
        // stands.
        bar.SetPage(page);
        QTest::mouseClick(&bar, Qt::LeftButton, keys, bar.ButtonRect(button).center());
        QApplication::processEvents();
    }
    void Key(Qt::Key key) {
        // Sent to the main window, not the drawing window, so the forwarding of keys is tested
        // too.
        QTest::keyClick(window.get(), key);
        QApplication::processEvents();
    }
    TBasePoint* Point(double x, double y, const char* name = nullptr) {
        // The drawing takes ownership; the returned pointer stays valid only while the object is
        // in the drawing.
        TBasePoint* p = Drawing().Add(std::make_unique<TBasePoint>(Drawing(), x, y, true));
        if (name != nullptr) {
            p->SetName(name);
        }
        return p;
    }
    template <class T, class... Args>
    T* Make(Args... args) {
        // Like Point, puts the drawing in front of the arguments and true behind them.
        return Drawing().Add(std::make_unique<T>(Drawing(), args..., true));
    }
    TGeoObject* Last() { return Drawing().At(Drawing().activeEnd); }
    // activeEnd is an index, so the count is one more: index 8 means 9 active objects.
    int Active() { return Drawing().activeEnd + 1; }
    int Mode() { return Core().state.commandMode; }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& box : messages.boxes) {
            texts.push_back(box.text);
        }
        return texts;
    }
};

// Rebuilds the same drawing for each row, runs its command and clicks, and expects the last object
// to have the row's kind. A click on a point, line or circle picks it. The circle has radius 60
// and the vertical line lies 40 from its centre, so they meet at two heights, about 105 and 195;
// that row therefore expects the second intersection as the last object.
TEST_F(ConstructGuiTest, EveryPickConstructionIsMadeByClicks) {
    struct TCase {
        int command;
        std::vector<QPoint> clicks;
        int kind;
    };
    // On a drawing of a horizontal line through (100, 400) and (300, 400), a vertical one
    // through (500, 100) and (500, 300), a circle around (540, 150) through (600, 150) and two
    // free points at (700, 500) and (800, 500).
    const std::vector<TCase> cases = {
        {121, {{50, 50}}, kBasePoint},
        {122, {{100, 400}, {300, 400}}, kSegment},
        {123, {{100, 400}, {200, 300}}, kLine},
        {124, {{100, 400}, {120, 300}}, kCircle},
        {125, {{100, 400}, {300, 400}, {200, 200}}, kSegment},
        {133, {{100, 400}, {300, 400}}, kMidpoint},
        {134, {{100, 400}, {250, 400}}, kReflectedPoint},
        {135, {{100, 400}, {300, 400}}, kPerpBisector},
        {136, {{300, 400}, {100, 400}, {200, 200}}, kAngleBisector},
        {137, {{200, 200}, {250, 400}}, kParallel},
        {138, {{200, 200}, {250, 400}}, kPerpendicular},
        {132, {{500, 280}, {250, 400}}, kLineIntersection},
        {132, {{600, 150}, {500, 250}}, kSecondIntersection},
        {154, {{300, 400}, {100, 400}, {200, 200}}, kAngle},
        {155, {{300, 400}, {100, 400}, {200, 200}}, kAngleMeasure},
        {156, {{700, 500}, {800, 500}}, kDistanceMeasure},
        {109, {{250, 400}}, kBasePoint},
    };
    for (const TCase& c : cases) {
        TDrawing& d = Drawing();
        // Deletes from the end until only indices 0 to 4 are left. The call takes an object's
        // number, not its index.
        while (d.activeEnd >= 5) {
            d.DeleteWithDependants(d.At(d.activeEnd)->Number());
        }
        Make<TLine>(Point(100, 400)->Number(), Point(300, 400)->Number());
        Make<TLine>(Point(500, 100)->Number(), Point(500, 300)->Number());
        Make<TCircle>(Point(540, 150)->Number(), Point(600, 150)->Number());
        Point(700, 500);
        Point(800, 500);
        // The rows that click (200, 200) pick this point; without it they would click on empty
        // space.
        Point(200, 200);
        // Brings the picture up to date with the rebuilt drawing before the clicks.
        Draw().RepaintNow();
        const int before = Active();
        Command(c.command);
        ASSERT_EQ(Mode(), c.command);
        for (const QPoint& p : c.clicks) {
            Click(p.x(), p.y());
        }
        // Only more, not exactly one more: a click on empty space can add a point besides the
        // object itself.
        EXPECT_GT(Active(), before) << c.command;
        EXPECT_EQ(Last()->kind, c.kind) << c.command;
        EXPECT_EQ(Mode(), 0) << c.command;
    }
    // None of the rows may have raised a message box.
    EXPECT_TRUE(Texts().empty());
}

// An intersection ignores empty space and goes on waiting, while a segment makes a point there.
// Where one click on a compound object can replace several on points, that is tested as well.
TEST_F(ConstructGuiTest, ClicksOnEmptySpaceAndOnCompoundObjects) {
    const int before = Active();
    Command(132);
    Click(100, 100);
    EXPECT_EQ(Active(), before);
    EXPECT_EQ(Mode(), 132);
    Key(Qt::Key_Escape);

    Command(122);
    Click(100, 100);
    EXPECT_EQ(Last()->kind, kBasePoint);
    // One pixel away still picks the point just made. A segment needs two different ends, so a
    // message appears and the count stays at one new point.
    Click(101, 101);
    EXPECT_EQ(Texts(), std::vector<std::string>{LoadText(543)});
    EXPECT_EQ(Active(), before + 1);

    TBasePoint* a = Point(100, 300);
    TBasePoint* b = Point(300, 300);
    Make<TSegment>(a->Number(), b->Number());
    Command(133);
    // One click in the middle of the segment stands for both of its ends.
    Click(200, 300);
    EXPECT_EQ(Last()->kind, kMidpoint);
    Make<TAngle>(Point(100, 500)->Number(), a->Number(), b->Number());
    Command(136);
    // The angle's arms run down and to the right from (100, 300). The click is 21 pixels along
    // each axis, on the diagonal between them, and picks the angle instead of an arm.
    Click(121, 321);
    EXPECT_EQ(Last()->kind, kAngleBisector);
}

TEST_F(ConstructGuiTest, BHeldOnTheMainWindowBlinksTheBaseObjectsOnlyUntilItsRelease) {
    TBasePoint* p = Point(200, 200);
    window->setFocus();
    // Press and release are sent separately, because the mode lasts as long as the key is down.
    QTest::keyPress(window.get(), Qt::Key_B);
    QApplication::processEvents();
    EXPECT_EQ(Mode(), 3);
    EXPECT_TRUE(Core().blinking);
    QTest::keyRelease(window.get(), Qt::Key_B);
    QApplication::processEvents();
    EXPECT_EQ(Mode(), 0);
    EXPECT_FALSE(Core().blinking);
    // An ordinary drag shows that the release left no trace of the mode.
    Drag({200, 200}, {260, 220});
    EXPECT_DOUBLE_EQ(p->x, 260);
    EXPECT_DOUBLE_EQ(p->y, 220);
}

TEST_F(ConstructGuiTest, EscapeWhileANameIsDraggedEndsTheDragAndTheNameFollowsItsPointAgain) {
    TBasePoint* p = Point(200, 200, "A");
    p->ShowName(true);
    // Showing the name appended the label to the drawing, so it is the last object.
    auto* label = dynamic_cast<TNameLabel*>(Last());
    ASSERT_NE(label, nullptr);
    Draw().RepaintNow();
    const QPoint at(static_cast<int>(label->posX), static_cast<int>(label->posY));
    QTest::mouseMove(&Draw(), at);
    QTest::mousePress(&Draw(), Qt::LeftButton, {}, at);
    QTest::mouseMove(&Draw(), at + QPoint(20, 30));
    ASSERT_EQ(Mode(), 1);
    // Escape comes while the button is still down. The release after it must neither resume the
    // drag nor leave the flag set.
    Key(Qt::Key_Escape);
    QTest::mouseRelease(&Draw(), Qt::LeftButton, {}, at + QPoint(20, 30));
    EXPECT_EQ(Mode(), 0);
    EXPECT_FALSE(label->flags & OF_DRAGGING);
    const double before = label->posX;
    Drag({200, 200}, {260, 200});
    // The point moves 60 to the right and the label with it; one pixel of tolerance allows for
    // rounding of its position.
    EXPECT_NEAR(label->posX, before + 60, 1);
}

TEST_F(ConstructGuiTest, EscapeRollsBackTheUnfinishedPolygon) {
    Point(100, 100);
    // Counted after the point at (100, 100) was added. The first click picks that point, so Escape
    // has to remove the four new objects and leave it alone.
    const int before = Active();
    Command(131);
    Click(100, 100);
    Click(300, 100);
    Click(200, 250);
    EXPECT_EQ(Active(), before + 4);
    Key(Qt::Key_Escape);
    EXPECT_EQ(Active(), before);
    EXPECT_EQ(Mode(), 0);
}

TEST_F(ConstructGuiTest, ShiftOnTheToolbarMakesSegmentsUntilEscapeAndRepeatRefusesTheRest) {
    // With Shift the command stays active after each segment, so the loop sends no command of its
    // own.
    ToolButton(2, 7, Qt::ShiftModifier);
    ASSERT_EQ(Mode(), 122);
    for (int i = 0; i < 3; ++i) {
        // The rows lie at 100, 140 and 180, far enough apart that no click picks an end of an
        // earlier segment.
        Click(100, 100 + 40 * i);
        Click(300, 100 + 40 * i);
        EXPECT_EQ(Last()->kind, kSegment) << i;
        EXPECT_EQ(Mode(), 122) << i;
    }
    Key(Qt::Key_Escape);
    EXPECT_EQ(Mode(), 0);
    Click(500, 500);
    EXPECT_EQ(Mode(), 0);

    // Set by hand, so that F3 tries to repeat a command that the repetition refuses with a
    // message.
    Core().state.lastCommand = 118;
    Key(Qt::Key_F3);
    EXPECT_EQ(Texts(), std::vector<std::string>{LoadText(550)});
}

// The circle has radius 100 around (200, 200) and the line is x = 300, so both pass through p.
// That meeting point exists already, and only one object may be added.
TEST_F(ConstructGuiTest, ACircleAndALineThroughItsPointMakeOneNewPoint) {
    TBasePoint* p = Point(300, 200);
    Make<TCircle>(Point(200, 200)->Number(), p->Number());
    Make<TLine>(p->Number(), Point(300, 400)->Number());
    const int before = Active();
    Command(132);
    Click(200, 300);
    Click(300, 300);
    EXPECT_EQ(Active(), before + 1);
    EXPECT_EQ(Last()->kind, kCircleIntersection);
}

TEST_F(ConstructGuiTest, TheRubberBandLineNeedsMoreThanTenSquarePixels) {
    const int before = Active();
    // Queued for the box that the short drag raises; with an empty queue the box would be answered
    // with OK.
    messages.answers.push_back(IDCANCEL);
    Command(126);
    // The squared length decides: 3 pixels give 9, which is refused, and 4 pixels give 16, which
    // is more than 10.
    Drag({200, 200}, {203, 200});
    EXPECT_EQ(Texts(), std::vector<std::string>{LoadText(547)});
    EXPECT_EQ(Active(), before);
    Command(126);
    Drag({200, 200}, {204, 200});
    EXPECT_EQ(Last()->kind, kBaseLine);
    Command(127);
    Drag({400, 300}, {450, 300});
    EXPECT_EQ(Last()->kind, kBaseCircle);
}

TEST_F(ConstructGuiTest, DialogsAskForLengthCoordinatesAndAngle) {
    TBasePoint* a = Point(100, 100);
    TMidpoint* mid = Make<TMidpoint>(Point(150, 50)->Number(), Point(250, 150)->Number());
    // The callback is set up before the command, because the dialog is answered while Command is
    // still running: the mode is checked right after it.
    AnswerDialog<TConstantDialog>([](TConstantDialog& dialog) {
        EXPECT_EQ(dialog.Control<QLineEdit>(101)->text(), "5.0");
        // The comma is read as a decimal point: the length becomes 2.5 times the pixels per
        // centimetre.
        Retype(dialog.Control<QLineEdit>(101), "2,5");
        PressButton(dialog, IDOK);
    });
    Command(128);
    ASSERT_EQ(Mode(), 128);
    Click(100, 100);
    // The midpoint of (150, 50) and (250, 150) lies exactly here. Its own parents determine its
    // place, so it cannot serve as the movable end: it must stay where it is and not become the
    // segment's parent.
    Click(200, 100);
    const auto* segment = dynamic_cast<const TFixedSegment*>(Last());
    ASSERT_NE(segment, nullptr);
    EXPECT_NEAR(segment->length, 2.5 * document.Context().pixelsPerCm, 1e-9);
    EXPECT_DOUBLE_EQ(mid->x, 200);
    EXPECT_NE(segment->parents[1], mid->Number());

    AnswerDialog<TPointDialog>([](TPointDialog& dialog) {
        Retype(dialog.Control<QLineEdit>(100), "1,5");
        Retype(dialog.Control<QLineEdit>(101), "-2");
        PressButton(dialog, IDOK);
    });
    Command(149);
    EXPECT_EQ(Last()->kind, kCoordPoint);

    // Angle 35 with the orientation point on the other side of the first arm.
    Point(300, 300);
    Point(200, 300);
    Command(139);
    // This dialog stays open beside the window, so it is fetched and answered after the command
    // has returned.
    TTermInputDialog* term = Draw().Dialogs().TermInput();
    ASSERT_NE(term, nullptr);
    Retype(term->Control<QLineEdit>(101), "35");
    PressButton(*term, IDOK);
    QApplication::processEvents();
    ASSERT_EQ(Mode(), 139);
    Click(300, 300);
    Click(200, 300);
    // Below the arm, which lies at y 300. The 35 that was typed is kept with its sign turned and
    // with two decimals.
    Click(250, 400);
    ASSERT_EQ(Last()->kind, kTermAngleLine);
    EXPECT_EQ(Draw().Modes().Constructions().angleText, "-35.00");
    (void)a;
}

TEST_F(ConstructGuiTest, PointsOnTopOfEachOtherAskInAPickButDragTheNewer) {
    TBasePoint* older = Point(200, 200);
    TBasePoint* newer = Point(200, 200);
    older->SetName("A");
    newer->SetName("B");
    // Both points lie under the click, so the pick has to ask. The list shows the older one first;
    // row 1 is B.
    AnswerDialog<TObjectChoiceDialog>([](TObjectChoiceDialog& dialog) {
        auto* list = dialog.Control<QListWidget>(201);
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(0)->text(), "A");
        list->setCurrentRow(1);
        PressButton(dialog, IDOK);
    });
    Command(122);
    Click(200, 200);
    ASSERT_EQ(Draw().Modes().picks.done, 1);
    EXPECT_EQ(Draw().Modes().picks.slot[0], newer->Number());
    Key(Qt::Key_Escape);

    // The same place without a command: no choice is offered, the newer point moves and the older
    // stays.
    Drag({200, 200}, {260, 240});
    EXPECT_DOUBLE_EQ(newer->x, 260);
    EXPECT_DOUBLE_EQ(older->x, 200);
}

TEST_F(ConstructGuiTest, BindingRefusesRelatedLinesAndFixedLengthEnds) {
    TBasePoint* p = Point(100, 100);
    Make<TLine>(p->Number(), Point(300, 300)->Number());
    Command(152);
    Click(100, 100);
    // A spot on the line that p itself defines. Binding p to it would make each depend on the
    // other.
    Click(200, 200);
    EXPECT_EQ(Texts(), std::vector<std::string>{LoadText(536)});

    TBasePoint* a = Point(100, 500);
    TMidpoint* mid = Make<TMidpoint>(a->Number(), Point(300, 450)->Number());
    TBasePoint* end = Point(250, 560);
    // The midpoint is at (200, 475) and end about 98.6 pixels from it, not 100. The click below
    // therefore reads the point's position after Bind.
    Make<TFixedSegment>(mid->Number(), end->Number(), 100.0)->Bind();
    Make<TLine>(Point(500, 0)->Number(), Point(500, 100)->Number());
    Command(152);
    Click(static_cast<int>(end->x), static_cast<int>(end->y));
    Click(500, 50);
    // The list still holds the message of the first refusal, so only the last one is compared.
    EXPECT_EQ(Texts().back(), LoadText(571));
}

TEST_F(ConstructGuiTest, TheAngleCommandWhileTheRadiusDialogIsOpenAsksForAnAngle) {
    Command(129);
    ASSERT_NE(Draw().Dialogs().TermInput(), nullptr);
    // Sent while the radius dialog is still open. The dialog is fetched again below, as the
    // earlier pointer may no longer be the right one.
    Command(139);
    QApplication::processEvents();
    TTermInputDialog* term = Draw().Dialogs().TermInput();
    ASSERT_NE(term, nullptr);
    EXPECT_TRUE(term->isVisible());
    EXPECT_EQ(Mode(), 94);
    Retype(term->Control<QLineEdit>(101), "-30");
    PressButton(*term, IDOK);
    QApplication::processEvents();
    // The radius range would refuse the negative angle.
    EXPECT_TRUE(Texts().empty());
    // A term beyond a plain number leaves the angle to the term.
    EXPECT_EQ(Mode(), kModeAngleLineZero);
    // The text is kept as it was typed, unlike the plain 35 in the test above, which was formatted
    // to two decimals.
    EXPECT_EQ(Draw().Modes().Constructions().angleText, "-30");
}

TEST_F(ConstructGuiTest, ATermCircleAndTheWatchedValueFollowTheDrag) {
    TBasePoint* a = Point(100, 100, "A");
    Point(176, 100, "B");
    Command(129);
    TTermInputDialog* term = Draw().Dialogs().TermInput();
    ASSERT_NE(term, nullptr);
    // The term finds the points by name, which is why they are named. They lie 76 pixels apart,
    // and the circle gets that radius.
    Retype(term->Control<QLineEdit>(101), QString::fromUtf8("D(A;B)"));
    PressButton(*term, IDOK);
    QApplication::processEvents();
    ASSERT_EQ(Mode(), 129);
    Click(400, 300);
    auto* circle = dynamic_cast<TTermCircle*>(Last());
    ASSERT_NE(circle, nullptr);
    EXPECT_NEAR(circle->radius, 76, 1e-6);

    Command(157);
    TWatchedTermsDialog* watched = Draw().Dialogs().WatchedTerms();
    ASSERT_NE(watched, nullptr);
    Retype(watched->Control<QLineEdit>(120), "D(A;B)");
    PressButton(*watched, IDOK);
    QApplication::processEvents();
    TTermValuesDialog* values = Draw().Dialogs().TermValues();
    ASSERT_NE(values, nullptr);
    EXPECT_TRUE(values->Shown());
    EXPECT_EQ(Mode(), 0);
    // At the top right of the main window, as far as the screen reaches.
    const QRect mainFrame = window->frameGeometry();
    const QRect area = values->screen()->availableGeometry();
    const QRect frame = values->frameGeometry();
    // The right edge is 15 pixels inside the main window's, or at the screen's edge where that
    // comes first.
    EXPECT_EQ(frame.right(), std::min(mainFrame.right() - 15, area.right()));
    EXPECT_GT(frame.top(), mainFrame.top());
    EXPECT_LT(frame.top(), mainFrame.top() + 80);
    EXPECT_TRUE(area.contains(frame));
    const QString before = values->Control<QLineEdit>(101)->text();
    // At about 37.8 pixels per centimetre, 76 pixels read 2.011, and later 114 read 3.016 and 152
    // read 4.022.
    EXPECT_EQ(before.trimmed(), "2.011");

    QTest::mouseMove(&Draw(), QPoint(100, 100));
    QTest::mousePress(&Draw(), Qt::LeftButton, {}, QPoint(100, 100));
    // A moves 38 pixels away from B, from 76 to 114. The checks come before the release, so circle
    // and value must follow during the drag itself.
    QTest::mouseMove(&Draw(), QPoint(62, 100));
    EXPECT_NEAR(circle->radius, 114, 1e-6);
    EXPECT_EQ(values->Control<QLineEdit>(101)->text().trimmed(), "3.016");
    QTest::mouseMove(&Draw(), QPoint(24, 100));
    QTest::mouseRelease(&Draw(), Qt::LeftButton, {}, QPoint(24, 100));
    EXPECT_NEAR(circle->radius, 152, 1e-6);
    EXPECT_EQ(values->Control<QLineEdit>(101)->text().trimmed(), "4.022");
    // The drag ends with A exactly at the pointer's last position.
    EXPECT_DOUBLE_EQ(a->x, 24);
}

}  // namespace

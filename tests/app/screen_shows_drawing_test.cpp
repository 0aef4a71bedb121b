/*
 * Drives the drawing window with commands, keys and mouse events, then reads single pixels or
 * whole pictures of what it shows. Tests that put objects straight into the document call
 * RepaintNow before they look or click, because adding to the document bypasses the window. Where
 * a picture is compared with FullRepaint() or with an earlier grab, drawing step by step must
 * leave the same pixels as drawing afresh or not at all. The instantiation at the end runs each
 * test once per drawing mode.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>

#include "drawing_mode_fixture.h"
#include "model/base_point.h"
#include "model/drawing.h"
#include "model/segment.h"
#include "platform/qt/qt_message_box.h"
#include "support/gui_actions.h"
#include "support/screen_grab.h"
#include "ui/tool_bar.h"

namespace {

// What the user sees of the drawing window right after commands, clicks, moves and blink
// steps, in the opaque drawing mode (2) and the exclusive-or mode (0).
class ScreenTest : public TDrawingModeTest {
  protected:
    TDrawing& Drawing() { return document.Drawing(); }
    // Handles the pending events before returning, so paint requests the command has posted are
    // done when the test looks.
    void Command(int command) {
        window->Command(command);
        QApplication::processEvents();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers keys = {}) {
        QTest::keyClick(window.get(), key, keys);
        QApplication::processEvents();
    }
    // The drawing takes over ownership; the caller only borrows the returned pointer.
    TBasePoint* Point(double x, double y, bool visible = true) {
        return Drawing().Add(std::make_unique<TBasePoint>(Drawing(), x, y, visible));
    }
    // A segment refers to its ends by number, so both points must be in the drawing first.
    TSegment* Segment(TBasePoint* a, TBasePoint* b) {
        return Drawing().Add(std::make_unique<TSegment>(Drawing(), a->Number(), b->Number(), true));
    }
    bool Shows(int x, int y) { return DarkAt(ScreenOf(Draw()), x, y); }
    // The mask drops the alpha byte, so any colour but pure white counts: 0xFFC0C0C0 becomes
    // 0xC0C0C0 and is marked, 0xFFFFFFFF becomes 0xFFFFFF and is not.
    bool Marked(int x, int y) { return (ScreenOf(Draw()).pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu; }
    // Watches the screen for a while; true when the pixel was seen dark and seen light.
    std::pair<bool, bool> WatchBlinking(int x, int y) {
        bool dark = false;
        bool light = false;
        QElapsedTimer clock;
        clock.start();
        // Stops as soon as both states were seen; a pixel that does not change costs the full 700
        // ms and leaves one flag false.
        while (clock.elapsed() < 700 && !(dark && light)) {
            // qWait runs the event loop, so timers go on firing; a plain sleep would hold them up.
            QTest::qWait(20);
            (Shows(x, y) ? dark : light) = true;
        }
        return {dark, light};
    }
};

TEST_P(ScreenTest, TheFirstClickOfASegmentShowsItsPointBlinkingAndTheSecondTheSegment) {
    Command(122);
    ClickAt(Draw(), 200, 150);
    const auto [dark, light] = WatchBlinking(200, 150);
    EXPECT_TRUE(dark) << "the new point never showed";
    EXPECT_TRUE(light) << "the picked point did not blink";

    ClickAt(Draw(), 400, 150);
    EXPECT_TRUE(Shows(300, 150));
    EXPECT_TRUE(Shows(200, 149));
    // Compares every pixel, which finds leftovers of the blinking that the two probes above would
    // miss.
    EXPECT_EQ(ScreenOf(Draw()), FullRepaint());
}

TEST_P(ScreenTest, RubberBandAndSelectionFrameShowWhileTheMouseMoves) {
    // A line by dragging: the band follows the mouse before the button is released.
    Command(126);
    QTest::mouseMove(&Draw(), QPoint(100, 300));
    QTest::mousePress(&Draw(), Qt::LeftButton, {}, QPoint(100, 300));
    QTest::mouseMove(&Draw(), QPoint(300, 300));
    // Lies halfway along the band from (100, 300) to (300, 300); after the next move the band runs
    // down to (100, 450), so this pixel must be white again.
    EXPECT_TRUE(Marked(200, 300));
    QTest::mouseMove(&Draw(), QPoint(100, 450));
    EXPECT_FALSE(Marked(200, 300));
    EXPECT_TRUE(Marked(100, 400));
    QTest::mouseRelease(&Draw(), Qt::LeftButton, {}, QPoint(100, 450));
    // Leaves the line command, as the next press must start a selection frame and not another
    // line.
    Key(Qt::Key_Escape);

    // The frame of a selection in idle mode.
    const QImage before = ScreenOf(Draw());
    QTest::mouseMove(&Draw(), QPoint(500, 100));
    QTest::mousePress(&Draw(), Qt::LeftButton, {}, QPoint(500, 100));
    QTest::mouseMove(&Draw(), QPoint(600, 200));
    // The frame leaves out its right and bottom edge, as every rectangle does.
    const auto frameOnRow = [&](int y) {
        const QImage screen = ScreenOf(Draw());
        int marked = 0;
        // Scans 80 columns strictly between the frame's side edges, so only a horizontal edge can
        // count; asking for more than 40 lets a line with gaps pass.
        for (int x = 510; x < 590; ++x) {
            marked += screen.pixel(x, y) != before.pixel(x, y);
        }
        return marked;
    };
    EXPECT_GT(frameOnRow(199), 40);
    QTest::mouseMove(&Draw(), QPoint(700, 250));
    EXPECT_EQ(frameOnRow(199), 0);
    EXPECT_GT(frameOnRow(249), 40);
    QTest::mouseRelease(&Draw(), Qt::LeftButton, {}, QPoint(700, 250));
    Key(Qt::Key_Escape);
    EXPECT_EQ(ScreenOf(Draw()), before);
}

TEST_P(ScreenTest, RestyleShowsTheNewStyleAtTheClick) {
    // C++ leaves open which of the two points is added first, so nothing here may depend on their
    // numbers.
    Segment(Point(100, 100), Point(300, 100));
    Draw().RepaintNow();
    const QRgb black = ScreenOf(Draw()).pixel(200, 100);
    Command(119);
    window->ToolBar().SetPage(3);
    TToolBar& bar = window->ToolBar();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.ButtonRect(12).center());
    QApplication::processEvents();
    ClickAt(Draw(), 200, 100);
    EXPECT_NE(ScreenOf(Draw()).pixel(200, 100), black);
    // The command stays on after the click, ready for a further object.
    EXPECT_EQ(Core().state.commandMode, 119);
}

TEST_P(ScreenTest, ReplayShowsTheObjectsUpToEachStepAndNothingAfter) {
    Point(100, 100);
    Point(300, 100);
    Point(500, 100);
    Draw().RepaintNow();
    Command(151);
    EXPECT_TRUE(Shows(100, 100));
    EXPECT_FALSE(Shows(300, 100));
    EXPECT_FALSE(Shows(500, 100));
    Key(Qt::Key_Return);
    EXPECT_TRUE(Shows(300, 100));
    EXPECT_FALSE(Shows(500, 100));
    // A repaint in the middle of the replay must neither lose the second point nor bring out the
    // third.
    Key(Qt::Key_F5);
    EXPECT_TRUE(Shows(300, 100));
    EXPECT_FALSE(Shows(500, 100));
    Key(Qt::Key_Return);
    EXPECT_TRUE(Shows(500, 100));
}

TEST_P(ScreenTest, CtrlAShowsTheHiddenObjectsAndCtrlCTheWithdrawnOnes) {
    Point(100, 100, false);
    TBasePoint* withdrawn = Point(300, 100);
    Draw().RepaintNow();
    Drawing().Undo();
    Draw().RepaintNow();
    // Both points must be off the screen first, or the checks after the keys would prove nothing.
    ASSERT_FALSE(Shows(300, 100));
    ASSERT_FALSE(Shows(100, 100));
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(Shows(100, 100));
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(Shows(300, 100));
    // The same pointer comes back: the undone object was kept and not built anew.
    EXPECT_EQ(Drawing().ActiveObjectByNumber(withdrawn->Number()), withdrawn);
}

TEST_P(ScreenTest, ADraggedPointMovesOnTheScreenDuringTheDrag) {
    TBasePoint* a = Point(100, 200);
    Segment(a, Point(400, 200));
    Draw().RepaintNow();
    QTest::mouseMove(&Draw(), QPoint(100, 200));
    QTest::mousePress(&Draw(), Qt::LeftButton, {}, QPoint(100, 200));
    QTest::mouseMove(&Draw(), QPoint(100, 300));
    // All these checks run before the release. The segment's middle moves from (250, 200) to (250,
    // 250) as its left end goes from y = 200 to 300.
    EXPECT_TRUE(Shows(99, 298));
    EXPECT_FALSE(Shows(99, 198));
    EXPECT_TRUE(Shows(250, 250));
    EXPECT_FALSE(Shows(250, 200));
    EXPECT_EQ(ScreenOf(Draw()), FullRepaint());
    QTest::mouseRelease(&Draw(), Qt::LeftButton, {}, QPoint(100, 300));
}

TEST_P(ScreenTest, AMessageBoxOverTheWindowLeavesTheDrawingOnTheScreen) {
    Segment(Point(100, 100), Point(600, 400));
    Point(350, 250);
    Draw().RepaintNow();
    const QImage before = ScreenOf(Draw());
    QImage during;
    // The handler must be set up before Show, which returns only once the box is closed by the
    // click below. If it never ran, the null image would fail the comparison.
    AnswerDialog<QMessageBox>([&](QMessageBox& box) {
        // The box covers the window; the window repaints whatever the platform asks for.
        Draw().update();
        during = ScreenOf(Draw());
        box.buttons().front()->click();
    });
    TQtMessageBox(window.get()).Show("Ein Hinweis", "Achtung !", MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(during, before);
    EXPECT_EQ(ScreenOf(Draw()), before);
}

INSTANTIATE_TEST_SUITE_P(BothDrawingModes, ScreenTest, ::testing::Values(2, 0), DrawingModeName);

}  // namespace

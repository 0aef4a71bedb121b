/*
 * Checks, pixel by pixel, what the drawing window shows while the mouse drags a point, a selection
 * frame or the whole sheet, and what line drawing in exclusive-or leaves behind. The tests build a
 * drawing of one to three objects, repaint where a picture is compared, act on the window and then
 * look at pixels, coordinates or the cursor shape. Pictures come from the window's own image or
 * from ScreenOf; with no frame up, both must agree.
 */
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "model/base_point.h"
#include "model/drawing.h"
#include "model/segment.h"
#include "support/screen_grab.h"

namespace {

class DrawWindowTest : public ::testing::Test, public TAppFixture {
  protected:
    void SetUp() override {
        Start();
        settings.drawMode = 2;
        Core().SetDrawMode(false);
    }
    TBasePoint* Point(double x, double y) {
        TDrawing& d = document.Drawing();
        return d.Add(std::make_unique<TBasePoint>(d, x, y, true));
    }
    TSegment* Segment(TBasePoint* a, TBasePoint* b) {
        TDrawing& d = document.Drawing();
        return d.Add(std::make_unique<TSegment>(d, a->Number(), b->Number(), true));
    }
    bool Dark(int x, int y) { return qGray(Draw().Image().pixel(x, y)) < 128; }
};

TEST_F(DrawWindowTest, OpaqueDragNeverClearsTheWindowAndRepairsWhatItCrossed) {
    Segment(Point(100, 100), Point(300, 100));
    TBasePoint* p = Point(200, 150);
    Draw().RepaintNow();
    ASSERT_TRUE(Dark(200, 100));
    ASSERT_TRUE(Dark(250, 100));
    // Read after RepaintNow, so that only a clear during the drag can change the count.
    const int clears = Draw().ClearCount();

    // The point goes from y 150 onto the segment at y 100 and on to y 50. Events are processed
    // after each move so that the stop on the segment is painted before the point leaves it.
    QTest::mousePress(&Draw(), Qt::LeftButton, {}, QPoint(200, 150));
    QTest::mouseMove(&Draw(), QPoint(200, 100));
    QApplication::processEvents();
    QTest::mouseMove(&Draw(), QPoint(200, 50));
    QApplication::processEvents();
    QTest::mouseRelease(&Draw(), Qt::LeftButton, {}, QPoint(200, 50));
    QApplication::processEvents();

    EXPECT_DOUBLE_EQ(p->y, 50);
    EXPECT_EQ(Draw().ClearCount(), clears);
    // The point passed over the segment; its white erasing was drawn over again.
    EXPECT_TRUE(Dark(200, 100));
    EXPECT_TRUE(Dark(199, 100));
    EXPECT_TRUE(Dark(200, 50));
    EXPECT_FALSE(Dark(200, 150));
}

TEST_F(DrawWindowTest, SelectionFrameIsExclusiveOrAndLeavesNoTrace) {
    Segment(Point(100, 200), Point(400, 200));
    Draw().RepaintNow();
    const QImage before = Draw().Image().copy();

    // The frame from (150,150) to (300,260) crosses the segment at y 200 with its left edge, x
    // 150.
    QTest::mousePress(&Draw(), Qt::LeftButton, {}, QPoint(150, 150));
    QTest::mouseMove(&Draw(), QPoint(200, 240));
    QTest::mouseMove(&Draw(), QPoint(300, 260));
    QTest::mouseRelease(&Draw(), Qt::LeftButton, {}, QPoint(300, 260));
    const QImage screen = ScreenOf(Draw());
    EXPECT_NE(screen, before);
    // Across the segment the frame inverts it instead of covering it: on white it shows its
    // own colour, on the black segment the inverse.
    QRgb frame = 0xFFFFFFu;
    // Takes the first pixel of the left edge that is not white, so a gap in the frame does no
    // harm. Row 200 is left out because the segment lies there.
    for (int y = 152; y < 258 && frame == 0xFFFFFFu; ++y) {
        if (y != 200) {
            frame = screen.pixel(150, y) & 0xFFFFFFu;
        }
    }
    ASSERT_NE(frame, 0xFFFFFFu);
    // The mask drops the alpha byte: a frame of 0x0000FF on white must read 0xFFFF00 on black.
    EXPECT_EQ(screen.pixel(150, 200) & 0xFFFFFFu, ~frame & 0xFFFFFFu);

    QTest::keyClick(&Draw(), Qt::Key_Escape);
    EXPECT_EQ(ScreenOf(Draw()), before);
}

TEST_F(DrawWindowTest, RubberBandModeDrawsTwiceToNothing) {
    Point(120, 120);
    Draw().RepaintNow();
    const QImage before = Draw().Image().copy();
    Core().SetDrawMode(true);
    EXPECT_EQ(settings.drawMode, 1);
    EXPECT_EQ(Draw().Image(), before);  // the repaint in exclusive-or gives the same picture
    // The line also crosses the point at (120,120); the second pass inverts the same pixels back.
    // MoveTo is repeated because LineTo leaves the position at the line's end.
    for (int i = 0; i < 2; ++i) {
        Draw().Screen().MoveTo(50, 120);
        Draw().Screen().LineTo(300, 120);
    }
    EXPECT_EQ(Draw().Image(), before);
    Core().SetDrawMode(false);
    EXPECT_EQ(settings.drawMode, 2);
}

TEST_F(DrawWindowTest, ShiftDragMovesTheSheetWithTheHandCursor) {
    TBasePoint* p = Point(100, 100);
    QTest::mousePress(&Draw(), Qt::LeftButton, Qt::ShiftModifier, QPoint(300, 300));
    EXPECT_EQ(Draw().Shape(), TCursorShape::Hand);
    QTest::mouseMove(&Draw(), QPoint(320, 310));
    QTest::mouseRelease(&Draw(), Qt::LeftButton, {}, QPoint(320, 310));
    EXPECT_DOUBLE_EQ(p->x, 120);
    EXPECT_DOUBLE_EQ(p->y, 110);
    EXPECT_EQ(Core().state.commandMode, 0);
    EXPECT_EQ(Draw().Shape(), TCursorShape::Arrow);

    // One pixel beside the point's new place (120,110), which is near enough to change the cursor.
    QTest::mouseMove(&Draw(), QPoint(121, 110));
    EXPECT_EQ(Draw().Shape(), TCursorShape::Zange);
}

}  // namespace

// A drawing saved with all its object numbers used, opened from the command line: the next
// construction is refused with the message before anything is drawn, and dragging goes on.

#include <gtest/gtest.h>

#include "app_fixture.h"
#include "model/base_point.h"
#include "model/drawing.h"
#include "platform/stream.h"
#include "platform/strings.h"
#include "support/gui_actions.h"
#include "support/screen_grab.h"
#include "ui/tool_bar.h"

namespace {

class FullDrawingGui : public ::testing::Test, public TAppFixture {
  protected:
    // The points (200, 200) and (400, 200) took the last two numbers.
    std::string WriteFullDrawing() {
        TGeoDocument full(settings);
        full.Context().area = {800, 600};
        TDrawing& d = full.Drawing();
        d.CreateCoordinateSystem(400, 300, 1, false);
        d.nextNumber = TDrawing::kHighestNumber - 1;
        d.Add(std::make_unique<TBasePoint>(d, 200.0, 200.0, true));
        d.Add(std::make_unique<TBasePoint>(d, 400.0, 200.0, true));
        const std::string path = dir.File("VOLL.GEO");
        TFileStream s(path, TFileStream::Mode::Create);
        WriteGeoFile(s, full);
        EXPECT_TRUE(s.Close());
        return path;
    }
    void Click(int x, int y) {
        QTest::mouseMove(&Draw(), QPoint(x, y));
        QTest::mouseClick(&Draw(), Qt::LeftButton, {}, QPoint(x, y));
        QApplication::processEvents();
    }
};

TEST_F(FullDrawingGui, TheNextSegmentIsRefusedAndTheDrawingStaysAsItWas) {
    Start({WriteFullDrawing()});
    TDrawing& d = document.Drawing();
    ASSERT_NE(d.ObjectByNumber(TDrawing::kHighestNumber), nullptr);
    ASSERT_TRUE(messages.boxes.empty());
    const int count = d.Count();
    const QImage before = ScreenOf(Draw());
    ASSERT_TRUE(DarkAt(before, 200, 200) && DarkAt(before, 400, 200));

    // "Strecke" on the toolbar, then the two points and an empty spot.
    TToolBar& bar = window->ToolBar();
    bar.SetPage(2);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.ButtonRect(7).center());
    QApplication::processEvents();
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, LoadText(1660));
    EXPECT_EQ(messages.boxes[0].caption, LoadText(528));
    Click(200, 200);
    Click(400, 200);
    Click(300, 400);
    EXPECT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(d.Count(), count);
    EXPECT_EQ(Core().state.commandMode, 0);
    EXPECT_EQ(ScreenOf(Draw()), before) << "nothing new on the screen";

    // A point can still be dragged.
    QTest::mouseMove(&Draw(), QPoint(200, 200));
    QTest::mousePress(&Draw(), Qt::LeftButton, {}, QPoint(200, 200));
    QTest::mouseMove(&Draw(), QPoint(230, 230));
    QTest::mouseMove(&Draw(), QPoint(260, 260));
    QTest::mouseRelease(&Draw(), Qt::LeftButton, {}, QPoint(260, 260));
    const QImage after = ScreenOf(Draw());
    EXPECT_TRUE(DarkAt(after, 260, 260));
    EXPECT_FALSE(DarkAt(after, 200, 200));
}

}  // namespace

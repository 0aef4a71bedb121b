#include <gtest/gtest.h>

#include <random>
#include <set>

#include "construct/hit_list.h"
#include "drawing_mode_fixture.h"
#include "files/drawing_files.h"
#include "support/every_class_drawing.h"
#include "support/gui_actions.h"
#include "support/screen_grab.h"

namespace {

// Drags every draggable object of a drawing that holds every class, in a seeded order to
// seeded places; after each drag the screen must hold exactly what a repaint of the whole
// window draws, in both drawing modes.
class DragDebrisTest : public TDrawingModeTest {
  protected:
    // A place where a press grabs that object, if there is one.
    std::optional<QPoint> GripOf(std::int16_t number) {
        TDrawing& d = document.Drawing();
        TGeoObject* object = d.ObjectByNumber(number);
        for (int y = 2; y < Draw().height() - 2; y += 2) {
            for (int x = 2; x < Draw().width() - 2; x += 2) {
                if (object->DistanceTo(x, y) >= settings.catchRange) {
                    continue;
                }
                const THitList hits = FindHits(d, x, y, kDragCategory);
                if (!hits.Empty() && SmallestKindHit(d, hits) == number) {
                    return QPoint(x, y);
                }
            }
        }
        return std::nullopt;
    }
    // Objects that a press in idle mode moves: base points, base lines and circles, angle
    // arcs, labels, measures and text boxes.
    std::vector<std::int16_t> Draggables() {
        std::vector<std::int16_t> numbers;
        TDrawing& d = document.Drawing();
        for (int i = 0; i <= d.activeEnd; ++i) {
            const TGeoObject* object = d.At(i);
            const int kind = object->kind;
            if ((kind == 10 || kind == 30 || kind == 40 || kind == 52 || kind > 70) &&
                object->IsShown() && object->IsDefined()) {
                numbers.push_back(object->Number());
            }
        }
        return numbers;
    }
    static int Differing(const QImage& a, const QImage& b) {
        int count = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                count += a.pixel(x, y) != b.pixel(x, y);
            }
        }
        return count;
    }
};

TEST_P(DragDebrisTest, AfterEveryDragTheScreenEqualsAFullRepaint) {
    BuildEveryClass(document.Drawing());
    Draw().RepaintNow();
    ASSERT_EQ(ScreenOf(Draw()), FullRepaint());
    std::mt19937 random(20261225);
    std::uniform_int_distribution<int> offset(-60, 60);
    std::vector<std::int16_t> numbers = Draggables();
    ASSERT_GE(numbers.size(), 12u);
    std::set<int> kinds;
    for (int round = 0; round < 2; ++round) {
        std::shuffle(numbers.begin(), numbers.end(), random);
        for (const std::int16_t number : numbers) {
            const std::optional<QPoint> grip = GripOf(number);
            if (!grip) {
                continue;
            }
            const QPoint to = *grip + QPoint(offset(random), offset(random));
            DragOn(Draw(), *grip, to, 5);
            kinds.insert(document.Drawing().ObjectByNumber(number)->kind);
            const QImage screen = ScreenOf(Draw());
            const QImage full = FullRepaint();
            ASSERT_EQ(Differing(screen, full), 0)
                << "after dragging object " << number << " ("
                << document.Drawing().ObjectByNumber(number)->kind << ") from " << grip->x() << ","
                << grip->y() << " to " << to.x() << "," << to.y();
        }
    }
    // Every kind was dragged but the circle's name, which lies on its circle.
    EXPECT_EQ(kinds, (std::set<int>{10, 30, 40, 52, 72, 73, 74, 76, 79, 81, 82}));
}

TEST_P(DragDebrisTest, DraggingThePointOnThalesCircleLeavesNoTrailOfItsAngleMeasure) {
    document.geoFileName = ORTHEX_SOURCE_DIR "/res/samples/THALES.GEO";
    ASSERT_TRUE(LoadDrawing(document, messages));
    Draw().RepaintNow();
    TDrawing& d = document.Drawing();
    const TGeoObject* top = nullptr;
    for (int i = 0; i <= d.activeEnd; ++i) {
        if (d.At(i)->name == "P7") {
            top = d.At(i);
        }
    }
    ASSERT_NE(top, nullptr);
    const std::optional<QPoint> grip = GripOf(top->Number());
    ASSERT_TRUE(grip);
    QTest::mouseMove(&Draw(), *grip);
    QTest::mousePress(&Draw(), Qt::LeftButton, {}, *grip);
    for (int step = 1; step <= 12; ++step) {
        QTest::mouseMove(&Draw(), *grip + QPoint(step * 14, step * step));
        ASSERT_EQ(Differing(ScreenOf(Draw()), FullRepaint()), 0) << "step " << step;
    }
    QTest::mouseRelease(&Draw(), Qt::LeftButton, {}, *grip + QPoint(168, 144));
    EXPECT_EQ(Differing(ScreenOf(Draw()), FullRepaint()), 0);
}

INSTANTIATE_TEST_SUITE_P(BothDrawingModes, DragDebrisTest, ::testing::Values(2, 0),
                         DrawingModeName);

}  // namespace

// The whole drag step as the running program takes it: the program's main window on a fresh
// settings file, a mouse-move event with the button held sent to its drawing window, and the
// events that the step posts processed, the window's own paint among them. Nothing is painted
// that the program does not ask for, so the step measures whatever the window does.
//
// In both drawing modes (0: exclusive-or, 2: opaque), a point with 100 dependants in drawings
// with 100 and 10,000 unrelated objects, and a point of a chain of 300 and 30,000 objects. The
// larger drawing's step must stay within 1.5 times the smaller one's.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QMouseEvent>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/draw_window.h"
#include "app/main_window.h"
#include "files/geo_document.h"
#include "files/geo_format.h"
#include "model/base_point.h"
#include "model/circle.h"
#include "model/drawing.h"
#include "model/midpoint.h"
#include "model/segment.h"
#include "platform/help.h"
#include "platform/messagebox.h"
#include "ratio_check.h"
#include "settings/display_settings.h"
#include "settings/ini_upgrade.h"

namespace {

class TSilentMessages : public TMessageBox {
  public:
    int Show(const std::string&, const std::string&, unsigned) override { return IDOK; }
    void Beep() override {}
};

class TNoHelp : public THelp {
  public:
    bool ShowTopic(int) override { return false; }
    bool ShowContents() override { return false; }
    bool ShowHelpOnHelp() override { return false; }
    bool Quit() override { return true; }
};

// Counts the paints the drawing window receives.
class TPaintCounter : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
    long paints = 0;
};

struct TWindowScene {
    std::filesystem::path dir;
    TDisplaySettings settings;
    TGeoDocument document{settings};
    TSilentMessages messages;
    TNoHelp help;
    std::unique_ptr<TMainWindow> window;
    TPaintCounter counter;
    QPoint grip;

    explicit TWindowScene(int drawMode) {
        dir = std::filesystem::temp_directory_path() /
              ("orthex_bench_window_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        WriteFreshIni((dir / "ORTHEX.INI").string());
        TMainWindowEnv env;
        env.settings = &settings;
        env.document = &document;
        env.files.ok = true;
        env.files.programPath = (dir / "ORTHEX").string();
        env.files.helpPath = (dir / "ORTHEX.HLP").string();
        env.files.iniPath = (dir / "ORTHEX.INI").string();
        env.screen = {1024, 768};
        env.messages = &messages;
        env.help = &help;
        env.titlePage = false;
        window = std::make_unique<TMainWindow>(std::move(env));
        window->SetUp();
        window->show();
        QApplication::processEvents();
        // As the options dialog does: the screen's mix mode follows the setting.
        settings.drawMode = static_cast<std::int16_t>(drawMode);
        window->DrawWindow().Core().SetDrawMode(false);
    }
    ~TWindowScene() {
        window.reset();
        std::filesystem::remove_all(dir);
    }

    TDrawing& Drawing() { return document.Drawing(); }
    std::int16_t Point(double x, double y) {
        return Drawing().Add(std::make_unique<TBasePoint>(Drawing(), x, y, true))->Number();
    }
    // Shows what was built as the program shows a drawing after a change.
    void Show() {
        Window().installEventFilter(&counter);
        Window().Invalidate(true);
        QApplication::processEvents();
    }
    TDrawWindow& Window() { return window->DrawWindow(); }

    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), QPointF(Window().mapToGlobal(at)), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(&Window(), &event);
        QApplication::processEvents();
    }
};

// A point with 100 dependants (segments to free points and their midpoints) near the middle,
// and free points with segments between them along the top.
void BuildDependants(TWindowScene& scene, int unrelated) {
    TDrawing& d = scene.Drawing();
    scene.grip = {300, 300};
    const std::int16_t a = scene.Point(scene.grip.x(), scene.grip.y());
    for (int i = 0; i < 50; ++i) {
        const std::int16_t p = scene.Point(100 + 6 * i, 450 + (i % 10) * 10);
        d.Add(std::make_unique<TSegment>(d, a, p, true));
        d.Add(std::make_unique<TMidpoint>(d, a, p, true));
    }
    const int end = d.Count() + unrelated;
    for (int i = 0; d.Count() + 3 <= end; ++i) {
        const std::int16_t p = scene.Point(10 + (i * 7) % 780, 10 + (i / 111) % 200);
        const std::int16_t q = scene.Point(14 + (i * 7) % 780, 16 + (i / 111) % 200);
        d.Add(std::make_unique<TSegment>(d, p, q, true));
    }
}

// Points on a spiral, each joined to the last by a segment and every other one given a circle
// about the last point through it; the grip is the tenth point.
void BuildChain(TWindowScene& scene, int objects) {
    TDrawing& d = scene.Drawing();
    const int end = d.Count() + objects;
    std::int16_t last = scene.Point(400, 300);
    for (int i = 1; d.Count() < end; ++i) {
        const double x = 400 + (i % 300) - 150.0;
        const double y = 300 + (i / 300) * 0.5;
        const std::int16_t p = scene.Point(x, y);
        if (i == 10) {
            scene.grip = {static_cast<int>(x), static_cast<int>(y)};
        }
        d.Add(std::make_unique<TSegment>(d, last, p, true));
        if (i % 2 == 0 && d.Count() < end) {
            d.Add(std::make_unique<TCircle>(d, last, p, true));
        }
        last = p;
    }
}

template <void (*Build)(TWindowScene&, int)>
void BM_DragWindowStep(benchmark::State& state) {
    TWindowScene scene(static_cast<int>(state.range(0)));
    Build(scene, static_cast<int>(state.range(1)));
    scene.Show();
    scene.Send(QEvent::MouseMove, scene.grip, Qt::NoButton, Qt::NoButton);
    scene.Send(QEvent::MouseButtonPress, scene.grip, Qt::LeftButton, Qt::LeftButton);
    const long paintsBefore = scene.counter.paints;
    long steps = 0;
    for (auto _ : state) {
        // Never back to the grip itself, so that every step moves the point.
        const int k = static_cast<int>(steps % 30) + 1;
        scene.Send(QEvent::MouseMove, scene.grip + QPoint(k % 6 + 1, k / 6 + 1), Qt::NoButton,
                   Qt::LeftButton);
        ++steps;
    }
    const bool dragged = scene.Drawing().dragNumber != 0;
    state.counters["paints_per_step"] =
        steps ? double(scene.counter.paints - paintsBefore) / double(steps) : 0;
    scene.Send(QEvent::MouseButtonRelease, scene.grip, Qt::LeftButton, Qt::NoButton);
    state.counters["objects"] = scene.Drawing().Count();
    if (!dragged) {
        state.SkipWithError("the steps dragged nothing");
    }
}

void BM_DragDependants(benchmark::State& state) {
    BM_DragWindowStep<BuildDependants>(state);
}
void BM_DragChain(benchmark::State& state) {
    BM_DragWindowStep<BuildChain>(state);
}

BENCHMARK(BM_DragDependants)
    ->ArgsProduct({{0, 2}, {100, 10000}})
    ->ArgNames({"mode", "unrelated"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragChain)
    ->ArgsProduct({{0, 2}, {300, 30000}})
    ->ArgNames({"mode", "objects"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication app(argc, argv);
    RegisterGeoStreamTypes();
    return RunWithRatioChecks(argc, argv, [](const TRatioReporter& r) {
        bool met = true;
        for (const char* mode : {"0", "2"}) {
            const std::string m = mode;
            met &= r.Check("window drag step, mode " + m + ", 10,000 unrelated objects / 100",
                           "BM_DragDependants/mode:" + m + "/unrelated:10000",
                           "BM_DragDependants/mode:" + m + "/unrelated:100", 1.5);
            met &= r.Check("window drag step, mode " + m + ", chain of 30,000 objects / 300",
                           "BM_DragChain/mode:" + m + "/objects:30000",
                           "BM_DragChain/mode:" + m + "/objects:300", 1.5);
        }
        return met;
    });
}

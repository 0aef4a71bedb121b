// The whole drag step as the drawing window runs it: the mouse-move event, the drag update of
// a point with 200 dependants, the drawing into the backing image and the window's paint, in
// a drawing of 5,000 objects and in the same drawing without its unrelated objects, with
// opaque drawing (mode 2) and with exclusive-or drawing (mode 0). In mode 0 the step must not
// cost more than 1.5 times the step without the unrelated objects.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>

#include "app/draw_window.h"
#include "construct/host.h"
#include "files/geo_document.h"
#include "model/drawing.h"
#include "model/midpoint.h"
#include "model/segment.h"
#include "platform/messagebox.h"
#include "platform/qt/qt_timer.h"
#include "settings/display_settings.h"

namespace {

constexpr int kTotalObjects = 5000;
constexpr int kDependantPairs = 100;  // a segment and its midpoint each

class TSilentMessages : public TMessageBox {
  public:
    int Show(const std::string&, const std::string&, unsigned) override { return IDOK; }
    void Beep() override {}
};

class TBenchHost : public THost {
  public:
    void ShowPrompt(int) override {}
    int StatusBarWidth() override { return 800; }
    int CoordFieldWidth() override { return 150; }
    bool SetStatusFieldStart(int, int) override { return true; }
    bool SetStatusFieldText(int, std::string_view) override { return true; }
    bool CloseStatusField(int) override { return true; }
    void SetCursor(TCursorShape shape) override { window->SetShape(shape); }
    TMessageBox& Messages() override { return messages; }
    int ToolbarPage() override { return 1; }
    void SetToolbarPage(int) override {}
    int ToolbarSelection(int) override { return 0; }
    void ResetToolButton() override {}
    void ShowHelp(int, unsigned) override {}
    TDC& Screen() override { return window->Screen(); }
    void Repaint() override { window->RepaintNow(); }
    void Invalidate(bool erase) override { window->Invalidate(erase); }
    void CaptureMouse(bool) override {}
    void PostCommand(int command) override { window->PostCommand(command); }
    TTimer& BlinkTimer() override { return timer; }
    void WatchedValuesChanged() override { window->Dialogs().UpdateTermValues(); }

    TDrawWindow* window = nullptr;
    TSilentMessages messages;
    TQtTimer timer;
};

struct TWindowScene {
    TDisplaySettings settings;
    TBenchHost host;
    TGeoDocument document{settings};
    std::unique_ptr<TDrawWindow> window;
    QPoint grip{300, 300};

    TWindowScene(bool unrelated, int drawMode) {
        settings.drawMode = static_cast<std::int16_t>(drawMode);
        window = std::make_unique<TDrawWindow>(nullptr, host, document);
        host.window = window.get();
        window->resize(800, 600);
        window->show();
        window->SetUp();
        TDrawing& d = document.Drawing();
        auto point = [&](double x, double y) {
            return d.Add(std::make_unique<TBasePoint>(d, x, y, true))->Number();
        };
        const std::int16_t a = point(grip.x(), grip.y());
        for (int i = 0; i < kDependantPairs; ++i) {
            const std::int16_t p = point(100 + 6 * i, 450 + (i % 10) * 10);
            d.Add(std::make_unique<TSegment>(d, a, p, true));
            d.Add(std::make_unique<TMidpoint>(d, a, p, true));
        }
        // Free points and segments between them, away from the dragged point.
        for (int i = 0; unrelated && d.Count() < kTotalObjects; ++i) {
            const std::int16_t p = point(10 + (i * 7) % 780, 10 + (i / 111) % 200);
            if (d.Count() < kTotalObjects) {
                const std::int16_t q = point(14 + (i * 7) % 780, 16 + (i / 111) % 200);
                if (d.Count() < kTotalObjects) {
                    d.Add(std::make_unique<TSegment>(d, p, q, true));
                }
            }
        }
        window->RepaintNow();
        QApplication::processEvents();
    }

    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), QPointF(window->mapToGlobal(at)), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(window.get(), &event);
    }
};

void DragSteps(benchmark::State& state, bool unrelated, int drawMode) {
    TWindowScene scene(unrelated, drawMode);
    scene.Send(QEvent::MouseMove, scene.grip, Qt::NoButton, Qt::NoButton);
    scene.Send(QEvent::MouseButtonPress, scene.grip, Qt::LeftButton, Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        const QPoint at = scene.grip + QPoint(step & 15, (step >> 4) & 15);
        scene.Send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        // The paint that the step asked for (with opaque drawing, the whole drawing again).
        scene.window->repaint();
        ++step;
    }
    scene.Send(QEvent::MouseButtonRelease, scene.grip, Qt::LeftButton, Qt::NoButton);
    state.counters["objects"] = scene.document.Drawing().Count();
    state.counters["mode"] = drawMode;
}

void BM_DragStepMode0(benchmark::State& state) {
    DragSteps(state, state.range(0) != 0, 0);
}
void BM_DragStepMode2(benchmark::State& state) {
    DragSteps(state, state.range(0) != 0, 2);
}
BENCHMARK(BM_DragStepMode0)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragStepMode2)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Keeps the times of one run so that the ratio in mode 0 comes from that run.
class TRatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const auto mode = run.counters.find("mode");
            if (mode != run.counters.end() && mode->second == 0) {
                times_[static_cast<int>(run.counters.at("objects"))] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double Ratio() const {
        return times_.size() < 2 ? 0 : times_.rbegin()->second / times_.begin()->second;
    }

  private:
    std::map<int, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double ratio = reporter.Ratio();
    if (ratio > 0) {
        std::printf(
            "mode 0: the drawing of %d objects takes %.2f times the step without the "
            "unrelated objects (limit 1.5)\n",
            kTotalObjects, ratio);
        return ratio <= 1.5 ? 0 : 1;
    }
    return 0;
}

// Drawing into the drawing window's backing image: what a drag update or a full repaint costs.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>

#include "platform/qt/qt_image_dc.h"

namespace {

// One application for the whole run; the benchmarks need no display.
void EnsureApplication() {
    static int argc = 1;
    static char name[] = "bench_qt_dc";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> app;
    if (!app) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
}

void BM_NotXorLongLine(benchmark::State& state) {
    EnsureApplication();
    TQtImageDC dc(1280, 800, 96);
    dc.SetROP2(R2_NOTXORPEN);
    int i = 0;
    for (auto _ : state) {
        dc.MoveTo(0, i % 800);
        dc.LineTo(1279, 799 - i % 800);
        ++i;
    }
}
BENCHMARK(BM_NotXorLongLine);

void BM_NotXorCircle(benchmark::State& state) {
    EnsureApplication();
    TQtImageDC dc(1280, 800, 96);
    dc.SetROP2(R2_NOTXORPEN);
    dc.SelectBrush({BS_NULL, 0, 0});
    const int r = static_cast<int>(state.range(0));
    for (auto _ : state) {
        dc.Ellipse(640 - r, 400 - r, 640 + r + 1, 400 + r + 1);
    }
}
BENCHMARK(BM_NotXorCircle)->Arg(5)->Arg(300)->Arg(20000);

void BM_FilledPoint(benchmark::State& state) {
    EnsureApplication();
    TQtImageDC dc(1280, 800, 96);
    dc.SetROP2(R2_NOTXORPEN);
    for (auto _ : state) {
        dc.Ellipse(96, 96, 105, 105);
    }
}
BENCHMARK(BM_FilledPoint);

void BM_TextThroughMonochromeMask(benchmark::State& state) {
    EnsureApplication();
    TQtImageDC dc(1280, 800, 96);
    auto memory = dc.CreateCompatibleMonochrome(1280, 32);
    memory->SelectFont({16, 600, false, "Arial"});
    dc.SelectBrush({BS_SOLID, RGB(255, 0, 0), 0});
    for (auto _ : state) {
        memory->FillRect({0, 0, 1280, 32}, {BS_SOLID, RGB(255, 255, 255), 0});
        const TSize size = memory->GetTabbedTextExtent("AB = 3,25 cm");
        memory->TabbedTextOut(0, 0, "AB = 3,25 cm");
        dc.BitBlt(300, 200, size.cx, size.cy, *memory, 0, 0, DPSOXN);
    }
}
BENCHMARK(BM_TextThroughMonochromeMask);

}  // namespace

BENCHMARK_MAIN();

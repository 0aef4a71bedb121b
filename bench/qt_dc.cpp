// Drawing into the drawing window's backing image: what a drag update or a full repaint costs.
// Needs no display.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <memory>

#include "platform/pixel_raster.h"
#include "platform/qt/qt_image_dc.h"

namespace {

void BM_NotXorLongLine(benchmark::State& state) {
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
    TQtImageDC dc(1280, 800, 96);
    dc.SetROP2(R2_NOTXORPEN);
    dc.SelectBrush({BS_NULL, 0, 0});
    const int r = static_cast<int>(state.range(0));
    for (auto _ : state) {
        dc.Ellipse(640 - r, 400 - r, 640 + r + 1, 400 + r + 1);
    }
}
BENCHMARK(BM_NotXorCircle)->Arg(5)->Arg(300)->Arg(20000);

// The same circle drawn by Qt's own painter, as a yardstick for the pixel-exact one.
void BM_NotXorCircleByQt(benchmark::State& state) {
    QImage image(1280, 800, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    const int r = static_cast<int>(state.range(0));
    for (auto _ : state) {
        painter.drawEllipse(QRect(640 - r, 400 - r, 2 * r, 2 * r));
    }
}
BENCHMARK(BM_NotXorCircleByQt)->Arg(5)->Arg(300);

// The pixels of a circle alone, without writing them.
void BM_RasterCircle(benchmark::State& state) {
    const int r = static_cast<int>(state.range(0));
    const TRasterBox box{640 - r, 400 - r, 640 + r + 1, 400 + r + 1, 0, 800};
    for (auto _ : state) {
        TPenPattern pen;
        TRunList ring;
        TRunList inside;
        RasterEllipse(box, pen, &ring, &inside);
        benchmark::DoNotOptimize(ring.Runs().data());
    }
}
BENCHMARK(BM_RasterCircle)->Arg(4)->Arg(300);

void BM_FilledPoint(benchmark::State& state) {
    TQtImageDC dc(1280, 800, 96);
    dc.SetROP2(R2_NOTXORPEN);
    for (auto _ : state) {
        dc.Ellipse(96, 96, 105, 105);
    }
}
BENCHMARK(BM_FilledPoint);

void BM_TextThroughMonochromeMask(benchmark::State& state) {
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

// The application lives in main: one left to static destruction outlived the platform it was
// made on and crashed at exit.
int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

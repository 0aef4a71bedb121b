// One drag step of a base point with ten dependants, in drawings that also hold 100, 1,000
// and 10,000 unrelated objects. The step must cost the same whatever else the drawing holds.

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <cstdio>
#include <map>
#include <memory>

#include "model/angle.h"
#include "model/base_point.h"
#include "model/circle.h"
#include "model/drawing.h"
#include "model/fixed_angle_line.h"
#include "model/fixed_circle.h"
#include "model/line.h"
#include "model/model_context.h"
#include "settings/display_settings.h"
#include "styles/styletables.h"

namespace {

// Bytes the heap has handed out and not taken back.
std::size_t HeapInUse() {
    return mallinfo2().uordblks;
}

}  // namespace

namespace {

struct TScene {
    TStyleTables styles;
    TDisplaySettings settings;
    TModelContext ctx{styles, settings};
    std::unique_ptr<TDrawing> drawing;
    std::int16_t dragged = 0;
    double bytesPerObject = 0;

    explicit TScene(int unrelated) {
        ctx.area = {800, 600};
        drawing = std::make_unique<TDrawing>(ctx);
        TDrawing& d = *drawing;
        d.CreateCoordinateSystem(400, 300, 1, false);
        auto point = [&](double x, double y) {
            return d.Add(std::make_unique<TBasePoint>(d, x, y, true))->Number();
        };
        const std::int16_t a = point(300, 300);
        const std::int16_t b = point(500, 300);
        const std::int16_t c = point(400, 200);
        auto s = d.Add(std::make_unique<TSegment>(d, a, b, true))->Number();
        d.Add(std::make_unique<TLine>(d, a, c, true));
        const auto k = d.Add(std::make_unique<TCircle>(d, a, b, true))->Number();
        d.Add(std::make_unique<TCircle>(d, b, a, true));
        d.Add(std::make_unique<TFixedCircle>(d, a, 50.0, true));
        d.Add(std::make_unique<TAngle>(d, b, a, c, true));
        d.Add(std::make_unique<TSegment>(d, a, c, true));
        d.Add(std::make_unique<TFixedAngleLine>(d, a, b, 0.5, true));
        d.Add(std::make_unique<TBasePoint>(d, 400, 310, true))->AddParent(s);
        d.Add(std::make_unique<TBasePoint>(d, 300, 100, true))->AddParent(k);
        dragged = a;
        // Unrelated objects: free points and the segments between pairs of them.
        const std::size_t before = HeapInUse();
        for (int i = 0; i < unrelated; i += 2) {
            const std::int16_t p = point(10 + i % 700, 10 + (i / 700) % 500);
            const std::int16_t q = point(20 + i % 700, 15 + (i / 700) % 500);
            d.Add(std::make_unique<TSegment>(d, p, q, true));
            ++i;
        }
        const int added = d.Count() - 5 - 13;
        bytesPerObject = added > 0 ? double(HeapInUse() - before) / added : 0;
    }
};

void BM_DragStep(benchmark::State& state) {
    TScene scene(static_cast<int>(state.range(0)));
    TDrawing& d = *scene.drawing;
    int step = 0;
    for (auto _ : state) {
        d.dragX = static_cast<std::int16_t>(300 + (step & 15));
        d.dragY = static_cast<std::int16_t>(300 + ((step >> 4) & 15));
        d.DragUpdate(scene.dragged);
        ++step;
    }
    state.counters["objects"] = d.Count();
    state.counters["bytes_per_object"] = scene.bytesPerObject;
}
BENCHMARK(BM_DragStep)->Arg(100)->Arg(1000)->Arg(10000);

// What the number index buys over the documented scan from the end: looking up an old object
// (the coordinate system, a dragged point's parents) in the largest drawing.
void BM_LookupByIndex(benchmark::State& state) {
    TScene scene(10000);
    const TDrawing& d = *scene.drawing;
    for (auto _ : state) {
        benchmark::DoNotOptimize(d.ObjectByNumber(scene.dragged));
    }
}
BENCHMARK(BM_LookupByIndex);

void BM_LookupByScan(benchmark::State& state) {
    TScene scene(10000);
    const TDrawing& d = *scene.drawing;
    for (auto _ : state) {
        const TGeoObject* found = nullptr;
        for (int i = d.Count() - 1; i >= 0 && !found; --i) {
            if (d.At(i)->Number() == scene.dragged) {
                found = d.At(i);
            }
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_LookupByScan);

// Keeps the times of one run so that the ratio between the largest and the smallest drawing
// is reported (and checked) from the same run.
class TRatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.counters.find("objects") == run.counters.end()) {
                continue;
            }
            times_[static_cast<int>(run.counters.at("objects"))] = run.GetAdjustedRealTime();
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
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double ratio = reporter.Ratio();
    std::printf("drag step, largest / smallest drawing: %.3f (limit 1.5)\n", ratio);
    return ratio <= 1.5 ? 0 : 1;
}

// One drag step of a base point with 100 dependants, in drawings that also hold 100 and 10,000
// unrelated objects. The step must cost the same whatever else the drawing holds.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

#include "model/angle.h"
#include "model/base_point.h"
#include "model/circle.h"
#include "model/drawing.h"
#include "model/fixed_angle_line.h"
#include "model/fixed_circle.h"
#include "model/line.h"
#include "model/midpoint.h"
#include "model_scene.h"
#include "ratio_check.h"

namespace {

// Bytes the heap has handed out and not taken back.
std::size_t HeapInUse() {
    return mallinfo2().uordblks;
}

}  // namespace

namespace {

struct TScene : TModelScene {
    std::int16_t dragged = 0;
    double bytesPerObject = 0;

    explicit TScene(int unrelated) {
        TDrawing& d = *drawing;
        auto point = [&](double x, double y) { return Point(x, y); };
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
        // Ten dependants so far; segments to free points and their midpoints make 100.
        for (int i = 0; i < 45; ++i) {
            const std::int16_t p = point(100 + 10 * i, 450 + (i % 5) * 20);
            d.Add(std::make_unique<TSegment>(d, a, p, true));
            d.Add(std::make_unique<TMidpoint>(d, a, p, true));
        }
        dragged = a;
        // Unrelated objects: free points and the segments between pairs of them.
        const std::size_t before = HeapInUse();
        const int beforeCount = d.Count();
        for (int i = 0; i < unrelated; i += 2) {
            const std::int16_t p = point(10 + i % 700, 10 + (i / 700) % 500);
            const std::int16_t q = point(20 + i % 700, 15 + (i / 700) % 500);
            d.Add(std::make_unique<TSegment>(d, p, q, true));
            ++i;
        }
        const int added = d.Count() - beforeCount;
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
BENCHMARK(BM_DragStep)->Arg(100)->Arg(10000);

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

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatioChecks(argc, argv, [](const TRatioReporter& r) {
        return r.Check("drag step, 10,000 unrelated objects / 100", "BM_DragStep/10000",
                       "BM_DragStep/100", 1.5);
    });
}

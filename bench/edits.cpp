// Building segments and deleting a point with its dependants in drawings of 3,000 and 30,000
// objects. Both must grow linearly with the work they do.

#include <benchmark/benchmark.h>

#include "model/midpoint.h"
#include "model/segment.h"
#include "model_scene.h"
#include "ratio_check.h"

namespace {

using TScene = TModelScene;

// One hub point, then free points, each joined to the hub by a segment and given the
// midpoint between them: two thirds of the drawing depend on the hub.
std::int16_t BuildHub(TScene& scene, int objects) {
    TDrawing& d = *scene.drawing;
    const std::int16_t hub = scene.Point(400, 300);
    for (int i = 0; d.Count() + 3 <= objects; ++i) {
        const std::int16_t p = scene.Point(10 + i % 780, 10 + (i / 780) % 580);
        d.Add(std::make_unique<TSegment>(d, hub, p, true));
        d.Add(std::make_unique<TMidpoint>(d, hub, p, true));
    }
    return hub;
}

void BM_DeleteWithDependants(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<TScene>();
        const std::int16_t hub = BuildHub(*scene, objects);
        state.ResumeTiming();
        scene->drawing->DeleteWithDependants(hub);
        state.PauseTiming();
        const bool complete = scene->drawing->Count() < objects / 2;
        scene.reset();
        state.ResumeTiming();
        if (!complete) {
            state.SkipWithError("dependants left");
            break;
        }
    }
}

// Half the drawing is free points; the segments between neighbours fill it up.
void BM_BuildSegments(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<TScene>();
        TDrawing& d = *scene->drawing;
        const int first = d.Count();
        for (int i = 0; d.Count() < first + objects / 2; ++i) {
            scene->Point(10 + i % 780, 10 + (i / 780) % 580);
        }
        const int last = d.Count() - 1;
        state.ResumeTiming();
        for (int i = first; d.Count() < objects && i < last; ++i) {
            d.Add(std::make_unique<TSegment>(d, d.At(i)->Number(), d.At(i + 1)->Number(), true));
        }
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_DeleteWithDependants)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildSegments)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunWithRatioChecks(argc, argv, [](const TRatioReporter& r) {
        const bool deleted =
            r.Check("delete with dependants, 30,000 objects / 3,000",
                    "BM_DeleteWithDependants/30000", "BM_DeleteWithDependants/3000", 12);
        const bool built = r.Check("building segments, 30,000 objects / 3,000",
                                   "BM_BuildSegments/30000", "BM_BuildSegments/3000", 12);
        return deleted && built;
    });
}

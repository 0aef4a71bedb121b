// Saving, loading, freeing and describing drawings of 3,000 and 30,000 objects (object numbers
// are 16-bit, so a drawing stays below 32,767). The cost must grow linearly with the drawing.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "files/drawing_files.h"
#include "files/geo_document.h"
#include "files/geo_format.h"
#include "model/base_point.h"
#include "model/circle.h"
#include "model/coord_point.h"
#include "model/segment.h"
#include "platform/messagebox.h"
#include "ratio_check.h"
#include "settings/display_settings.h"

namespace {

class TSilentBox : public TMessageBox {
  public:
    int Show(const std::string&, const std::string&, unsigned) override {
        ++shown;
        return IDOK;
    }
    void Beep() override {}
    int shown = 0;
};

// Points on a spiral; each new point is joined to the last by a segment, and every other one
// gets a circle about the last point through it.
struct TScene {
    TDisplaySettings settings;
    TGeoDocument document{settings};
    TSilentBox box;

    explicit TScene(int objects) {
        RegisterGeoStreamTypes();
        document.Context().area = {800, 600};
        TDrawing& d = document.Drawing();
        d.CreateCoordinateSystem(400, 300, 1, false);
        std::int16_t last = d.Add(std::make_unique<TBasePoint>(d, 400.0, 300.0, true))->Number();
        for (int i = 1; d.Count() < objects; ++i) {
            const double x = 400 + (i % 300) - 150.0;
            const double y = 300 + (i / 300) * 0.5;
            const std::int16_t p = d.Add(std::make_unique<TBasePoint>(d, x, y, true))->Number();
            d.Add(std::make_unique<TSegment>(d, last, p, true));
            if (i % 2 == 0 && d.Count() < objects) {
                d.Add(std::make_unique<TCircle>(d, last, p, true));
            }
            last = p;
        }
        document.geoFileName =
            (std::filesystem::temp_directory_path() /
             ("orthex_bench_" + std::to_string(getpid()) + "_" + std::to_string(objects) + ".geo"))
                .string();
    }
    ~TScene() { std::remove(document.geoFileName.c_str()); }

    // Saves the scene to its file; false, with the run marked failed, when that fails.
    bool Save(benchmark::State& state) {
        if (SaveDrawing(document, box)) {
            return true;
        }
        state.SkipWithError("save failed");
        return false;
    }

    // An empty document in a window of the scene's size, to load the scene's file into.
    std::unique_ptr<TGeoDocument> Reader() {
        auto target = std::make_unique<TGeoDocument>(settings);
        target->Context().area = {800, 600};
        target->geoFileName = document.geoFileName;
        return target;
    }
    // The same with the file loaded; null, with the run marked failed, when that fails.
    std::unique_ptr<TGeoDocument> Loaded(benchmark::State& state) {
        auto target = Reader();
        if (LoadDrawing(*target, box)) {
            return target;
        }
        state.SkipWithError("load failed");
        return nullptr;
    }
};

void BM_SaveDrawing(benchmark::State& state) {
    TScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (!SaveDrawing(scene.document, scene.box)) {
            state.SkipWithError("save failed");
            break;
        }
    }
    state.counters["bytes"] =
        static_cast<double>(std::filesystem::file_size(scene.document.geoFileName));
}

// Reading a file into a fresh document: the drawing it replaces is empty.
void BM_LoadDrawing(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    TScene scene(objects);
    if (!scene.Save(state)) {
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto target = scene.Reader();
        state.ResumeTiming();
        const bool loaded = LoadDrawing(*target, scene.box);
        state.PauseTiming();
        const bool complete =
            loaded && target->Drawing().Count() == objects && scene.box.shown == 0;
        target.reset();
        state.ResumeTiming();
        if (!complete) {
            state.SkipWithError("load failed");
            break;
        }
    }
}

// What no load can beat: reading the file's bytes and allocating as many objects as it holds,
// each of the size of the scene's objects on average.
void BM_LoadFloor(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    TScene scene(objects);
    if (!scene.Save(state)) {
        return;
    }
    const std::size_t size = (sizeof(TBasePoint) * 2 + sizeof(TSegment) * 2 + sizeof(TCircle)) / 5;
    for (auto _ : state) {
        std::ifstream in(scene.document.geoFileName, std::ios::binary);
        std::vector<char> bytes(std::filesystem::file_size(scene.document.geoFileName));
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::vector<std::unique_ptr<std::byte[]>> made;
        made.reserve(static_cast<std::size_t>(objects));
        for (int i = 0; i < objects; ++i) {
            made.push_back(std::make_unique<std::byte[]>(size));
        }
        benchmark::DoNotOptimize(bytes.data());
        benchmark::DoNotOptimize(made.data());
        state.PauseTiming();
        made.clear();
        state.ResumeTiming();
    }
}

// Freeing a loaded drawing, which a load does with the drawing it replaces.
void BM_FreeDrawing(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    TScene scene(objects);
    if (!scene.Save(state)) {
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto target = scene.Loaded(state);
        if (!target) {
            break;
        }
        state.ResumeTiming();
        target.reset();
    }
}

// The same for a drawing in which two objects carry all the others: points with fixed
// coordinates hang from the unit point, and each is joined to one first point by a segment.
void BM_FreeStar(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    TDisplaySettings settings;
    for (auto _ : state) {
        state.PauseTiming();
        auto target = std::make_unique<TGeoDocument>(settings);
        target->Context().area = {800, 600};
        TDrawing& d = target->Drawing();
        d.CreateCoordinateSystem(400, 300, 1, false);
        const std::int16_t hub =
            d.Add(std::make_unique<TBasePoint>(d, 400.0, 300.0, true))->Number();
        for (int i = 0; d.Count() < objects; ++i) {
            const std::int16_t p =
                d.Add(std::make_unique<TCoordPoint>(d, i % 100 * 0.1, i / 100 * 0.1, true))
                    ->Number();
            d.Add(std::make_unique<TSegment>(d, hub, p, true));
        }
        state.ResumeTiming();
        target.reset();
    }
}

// Whether the drawing changed, as asked before a new drawing, a load or the end: a save image
// compared with the one of the last save; with an undo history (range(1) = 1) the image comes
// from a copy without it.
void BM_ChangedQuestion(benchmark::State& state) {
    TScene scene(static_cast<int>(state.range(0)));
    scene.document.MarkUnchanged();
    if (state.range(1) != 0) {
        scene.document.Drawing().Undo();
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.document.Changed());
    }
}

// The first such question after a load, which first makes the image of the drawing as it
// was loaded: the file read again, then the image of now.
void BM_FirstQuestionAfterLoad(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    TScene scene(objects);
    if (!scene.Save(state)) {
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto target = scene.Loaded(state);
        if (!target) {
            break;
        }
        state.ResumeTiming();
        const bool changed = target->Changed();
        state.PauseTiming();
        target.reset();
        state.ResumeTiming();
        if (changed) {
            state.SkipWithError("a drawing just loaded counts as changed");
            break;
        }
    }
}

// The description of every object, as the construction description and the file description
// ask for it.
void BM_DescribeAll(benchmark::State& state) {
    TScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string text;
        if (!scene.document.Drawing().DescribeAll(text, std::numeric_limits<std::size_t>::max())) {
            state.SkipWithError("description cut short");
            break;
        }
        benchmark::DoNotOptimize(text.data());
    }
}

}  // namespace

BENCHMARK(BM_SaveDrawing)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDrawing)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFloor)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreeDrawing)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreeStar)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangedQuestion)
    ->Args({3000, 0})
    ->Args({30000, 0})
    ->Args({30000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstQuestionAfterLoad)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DescribeAll)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);
int main(int argc, char** argv) {
    return RunWithRatioChecks(argc, argv, [](const TRatioReporter& r) {
        bool met = true;
        for (const char* size : {"3000", "30000"}) {
            const std::string n = size;
            met &= r.Check("load of " + n + " objects / reading and allocating them",
                           "BM_LoadDrawing/" + n, "BM_LoadFloor/" + n, 3);
        }
        return met;
    });
}

// The drag step of the web page, run natively: the same window core and screen context as in
// the browser, on a drawing of 1,000 objects in which the dragged base point has 100
// dependants. bench/web_drag.mjs runs the same steps in the page and reports the ratio.
//   bench_web_drag make OUT.GEO      writes the drawing
//   bench_web_drag time FILE.GEO     prints the mean time of one drag step in microseconds,
//                                    after as many steps to warm up
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "files/drawing_files.h"
#include "files/geo_document.h"
#include "files/windowless_load.h"
#include "model/base_point.h"
#include "model/drawing.h"
#include "model/segment.h"
#include "settings/display_settings.h"
#include "web/fixed_glyphs.h"
#include "web/web_page.h"

namespace {

constexpr int kObjects = 1000;
constexpr int kDependants = 100;
constexpr int kSteps = 400;
// Where the dragged point lies in the window.
constexpr int kDragX = 512;
constexpr int kDragY = 384;

int Make(const std::string& path) {
    TStreamBox box(std::cerr);
    TDisplaySettings settings;
    TGeoDocument document(settings);
    document.Context().area = {1024, 768};
    TDrawing& d = document.Drawing();
    d.CreateCoordinateSystem(512, 384, 1, false);
    const auto point = [&](double x, double y) {
        return d.Add(std::make_unique<TBasePoint>(d, x, y, true))->Number();
    };
    const std::int16_t dragged = point(kDragX, kDragY);
    for (int i = 0; i < kDependants; ++i) {
        const std::int16_t end = point(100 + (i % 10) * 80, 100 + (i / 10) * 55);
        d.Add(std::make_unique<TSegment>(d, dragged, end, true));
    }
    // Unrelated pairs of points with their segments.
    for (int i = 0; d.Count() + 3 <= kObjects; ++i) {
        const std::int16_t p = point(20 + (i * 37) % 980, 20 + (i * 53) % 720);
        const std::int16_t q = point(30 + (i * 37) % 980, 25 + (i * 53) % 720);
        d.Add(std::make_unique<TSegment>(d, p, q, true));
    }
    document.geoFileName = path;
    return SaveDrawing(document, box) ? 0 : 1;
}

int Time(const std::string& path) {
    TFixedGlyphs glyphs;
    TWebPage page(1024, 768, glyphs);
    if (!page.Load(path)) {
        return 1;
    }
    page.Frame();
    page.Pointer(TPointerKind::Down, kDragX, kDragY);
    for (int i = 1; i <= kSteps; ++i) {
        page.Pointer(TPointerKind::Move, kDragX + (i % 40), kDragY + (i % 40) / 2);
        page.Frame();
    }
    const auto start = std::chrono::steady_clock::now();
    for (int i = 1; i <= kSteps; ++i) {
        page.Pointer(TPointerKind::Move, kDragX + (i % 40), kDragY + (i % 40) / 2);
        page.Frame();
    }
    const auto end = std::chrono::steady_clock::now();
    page.Pointer(TPointerKind::Up, kDragX, kDragY);
    std::printf("%.3f\n", std::chrono::duration<double, std::micro>(end - start).count() / kSteps);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "make") == 0) {
        return Make(argv[2]);
    }
    if (argc == 3 && std::strcmp(argv[1], "time") == 0) {
        return Time(argv[2]);
    }
    std::cerr << "bench_web_drag make OUT.GEO | time FILE.GEO\n";
    return 2;
}

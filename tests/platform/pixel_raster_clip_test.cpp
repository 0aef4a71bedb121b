// Clipping in the rasteriser: the same pixels inside the clip as without it, the pattern's
// phase carried over unchanged, and work bounded by the clip whatever the coordinates.

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/pixel_raster.h"

namespace {

using TPixels = std::set<std::pair<int, int>>;

// Turns runs into a set of points, so a pixel covered by two runs counts once and two
// rasterisations compare equal however they split their runs. Right and bottom are exclusive, both
// for a run and for the clip.
TPixels PixelsOf(const TRunList& runs, const TRasterClip& clip = {}) {
    TPixels out;
    for (const TRun& r : runs.Runs()) {
        for (int y = std::max(r.y, clip.top); y < std::min(r.y + r.h, clip.bottom); ++y) {
            for (int x = std::max(r.x, clip.left); x < std::min(r.x + r.w, clip.right); ++x) {
                out.insert({x, y});
            }
        }
    }
    return out;
}

// Adds up run areas without clipping or merging: a pixel covered twice counts twice, and pixels
// outside the window count too. That makes it a measure of the work produced, not of the picture.
// The cast comes before the multiplication so that the product is formed in 64 bits.
long long PixelCount(const TRunList& runs) {
    long long n = 0;
    for (const TRun& r : runs.Runs()) {
        n += static_cast<long long>(r.w) * r.h;
    }
    return n;
}

TEST(RasterClip, LinesSetTheSamePixelsInsideTheClipAndKeepThePatternPhase) {
    // Left, top, right, bottom: a 7 by 5 window, one reaching across the origin into negative
    // coordinates, a single pixel, and a tall one that lines may miss altogether.
    const TRasterClip clips[] = {{10, 20, 17, 25}, {-3, -3, 4, 4}, {0, 0, 1, 1}, {40, 0, 60, 200}};
    struct Line {
        int x0, y0, x1, y1;
    } lines[] = {
        {-50, 22, 80, 22},
        {80, 23, -50, 23},
        {13, -100, 13, 100},
        {14, 90, 14, -90},
        {-60, -40, 70, 60},
        {70, 61, -60, -41},
        {0, 0, 29, 61},
        {29, 61, 0, 0},
        {-2, 3, 3, -2},
        {-7000, 21, 7000, 24},
        {12, -9000, 15, 9000},
        {5, 5, 5, 5},
        {-1000, -999, 1000, 1001},
        {1000, 1, -1000, 3},
        {-1, -1, 1, 1},
        {100, 0, 0, 100},
        {50, 30, 30, 50},
        {0, 22, 16, 22},
        {16, 24, 10, 24},
        {1, 0, 0, 1},
    };
    const TPenPattern pens[] = {{}, {3, 2, 1}, {1, 1, 0}, {5, 7, 11}};
    for (const TRasterClip& clip : clips) {
        for (const Line& l : lines) {
            for (const TPenPattern& pen : pens) {
                // Separate copies, because the pen's phase is compared after the calls and one run
                // must not start from the phase the other left.
                TPenPattern whole = pen;
                TPenPattern cut = pen;
                TRunList all;
                TRunList part;
                RasterLine(l.x0, l.y0, l.x1, l.y1, whole, all);
                RasterLine(l.x0, l.y0, l.x1, l.y1, cut, part, clip);
                const auto where = ::testing::Message()
                                   << l.x0 << "," << l.y0 << " - " << l.x1 << "," << l.y1
                                   << " clip " << clip.left << "," << clip.top << " pen " << pen.on
                                   << "/" << pen.off << "/" << pen.phase;
                // The reference is filtered by the clip but the clipped result is not, so a single
                // pixel outside the clip fails as surely as a missing one inside.
                EXPECT_EQ(PixelsOf(part), PixelsOf(all, clip)) << where;
                // A chain of lines goes on with the phase the last one left. Steps skipped outside
                // the clip must therefore still be counted in the pattern.
                EXPECT_EQ(cut.phase, whole.phase) << where;
            }
        }
    }
}

TEST(RasterClip, FarLinesCostNoMoreThanTheClip) {
    const TRasterClip clip{0, 0, 400, 300};
    // Fits in an int, but the distance from -far to far is 4,000,000,000 and does not, so
    // differences of these coordinates need a wider type.
    const int far = 2'000'000'000;
    struct Line {
        int x0, y0, x1, y1;
    } lines[] = {{-far, 150, far, 151},
                 {-far, -far, far, far},
                 {200, far, 201, -far},
                 {-far, far, far, -far},
                 {far, far, far - 1, -far}};
    for (const Line& l : lines) {
        TPenPattern pen{4, 4, 0};
        TRunList runs;
        RasterLine(l.x0, l.y0, l.x1, l.y1, pen, runs, clip);
        // A thin line sets one pixel per step along its longer axis, so inside a window of 400 by
        // 300 it can need at most 400.
        EXPECT_LE(PixelCount(runs), 400) << l.x0 << "," << l.y0;
        EXPECT_EQ(PixelsOf(runs), PixelsOf(runs, clip));
    }
    // The diagonal through the window sets its pixels there, one per column.
    TPenPattern solid;
    TRunList diagonal;
    RasterLine(-far, -far, far, far, solid, diagonal, clip);
    // On y = x the window is entered at (0, 0) and left after (299, 299), where the 300 rows end.
    EXPECT_EQ(PixelCount(diagonal), 300);
}

TEST(RasterClip, EllipsesAndArcsSetTheSamePixelsInsideTheClip) {
    // Large and small boxes (points come from ready-made marks), broken and solid pens.
    const TRasterBox boxes[] = {
        {-30, 10, 90, 40}, {5, -200, 25, 260}, {-3, -3, 4, 4}, {15, 5, 25, 12}, {-4, 26, 3, 33}};
    const TRasterClip clip{0, 0, 20, 30};
    for (const TPenPattern style : {TPenPattern{3, 2, 0}, TPenPattern{}})
        for (TRasterBox box : boxes) {
            TPenPattern pen = style;
            TRunList ring;
            TRunList inside;
            RasterEllipse(box, pen, &ring, &inside);
            TRunList arc;
            RasterArc(box, 100, 0, -100, 0, pen, arc);
            // The box is the loop's own copy, and the uncut shapes above had to be made before
            // these fields are set, as they serve as the reference.
            box.clipLeft = clip.left;
            box.clipTop = clip.top;
            box.clipRight = clip.right;
            box.clipBottom = clip.bottom;
            TRunList ringCut;
            TRunList insideCut;
            RasterEllipse(box, pen, &ringCut, &insideCut);
            TRunList arcCut;
            RasterArc(box, 100, 0, -100, 0, pen, arcCut);
            EXPECT_EQ(PixelsOf(ringCut), PixelsOf(ring, clip)) << box.left;
            EXPECT_EQ(PixelsOf(insideCut), PixelsOf(inside, clip)) << box.left;
            EXPECT_EQ(PixelsOf(arcCut), PixelsOf(arc, clip)) << box.left;
        }
    // A circle far larger than the int range allows: only the window's part is made.
    TRasterBox huge{-2'000'000'000, -2'000'000'000, 2'000'000'000, 400, 0, 300, 0, 400};
    TPenPattern solid;
    TRunList ring;
    TRunList inside;
    RasterEllipse(huge, solid, &ring, &inside);
    // Overlapping runs count twice here, so ring and inside together may not cover the window's
    // 120,000 pixels more than once on average.
    EXPECT_LE(PixelCount(ring) + PixelCount(inside), 400 * 300);
}

TEST(RasterClip, RectangleInsideStaysWithinTheClip) {
    TRasterBox box{-2'000'000'000, -2'000'000'000, 2'000'000'000, 2'000'000'000, 0, 30, 0, 40};
    TRunList inside;
    RasterRectInside(box, true, inside);
    // Runs reaching beyond the window or covering a pixel twice would raise the count above 1,200.
    EXPECT_EQ(PixelCount(inside), 40 * 30);
}

}  // namespace

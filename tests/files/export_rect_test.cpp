/*
 * Checks which pixels an export takes, the inside of a selection or the whole client area, and how
 * their size becomes an extent in thousandths of a centimetre.
 */
#include "files/export_rect.h"

#include <gtest/gtest.h>

namespace {

TEST(ExportRect, LeavesOutTheFrameOfAFixedSelection) {
    struct Case {
        TPoint anchor, corner;
        TExportRect expected;
    };
    // From 10 to 110 the inside starts at 11 and is 110 - 10 - 2 = 98 wide. The last two cases are
    // both empty in width but differ in x: 11 drawn rightwards, 10 drawn leftwards.
    const Case cases[] = {
        {{10, 10}, {110, 60}, {11, 11, 98, 48}},
        // Drawn leftwards and upwards: the same pixels.
        {{110, 60}, {10, 10}, {11, 11, 98, 48}},
        {{110, 10}, {10, 60}, {11, 11, 98, 48}},
        // Nothing lies inside a frame two pixels wide.
        {{10, 10}, {12, 30}, {11, 11, 0, 18}},
        {{12, 10}, {10, 30}, {10, 11, 0, 18}},
    };
    for (const auto& c : cases) {
        const TFixedSelection fixed{c.anchor, c.corner};
        const TExportRect r = ExportRect(&fixed, {640, 400});
        EXPECT_EQ(r, c.expected) << c.anchor.x << "," << c.anchor.y << " " << c.corner.x << ","
                                 << c.corner.y << " gave " << r.x << "," << r.y << " " << r.w << "x"
                                 << r.h;
    }
}

TEST(ExportRect, WithoutSelectionTheWholeClientArea) {
    EXPECT_EQ(ExportRect(nullptr, {640, 400}), (TExportRect{0, 0, 640, 400}));
}

TEST(ExportRect, PictureKeepsItsSizeInCentimetres) {
    const double ppc = 96 / 2.54;
    // 1000 × 640 / ppc = 16933.3, 1000 × 400 / ppc = 10583.3.
    EXPECT_EQ(PictureExtent({0, 0, 640, 400}, ppc), (TSize{16933, 10583}));
    // 50 pixels at 50 per centimetre are 1 cm, hence 1000. The position has no effect, and a
    // height of 0 stays 0.
    EXPECT_EQ(PictureExtent({5, 5, 50, 0}, 50.0), (TSize{1000, 0}));
}

}  // namespace

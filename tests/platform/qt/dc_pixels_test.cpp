// The device context on the drawing window's image: exact pixels of the old platform's calls.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/qt/pixel_map.h"
#include "platform/qt/qt_image_dc.h"

namespace {

constexpr TColorRef kBlack = RGB(0, 0, 0);
constexpr TColorRef kRed = RGB(255, 0, 0);
const std::map<QRgb, char> kLegend = {
    {qRgb(255, 255, 255), '.'}, {qRgb(0, 0, 0), 'X'}, {qRgb(255, 0, 0), 'R'}};

// Googletest builds a new fixture for each test, so each starts with its own image of 40 by 30
// pixels at 96 dpi and no state from another test.
struct TPixelDC : ::testing::Test {
    TQtImageDC dc{40, 30, 96};

    void Pens(TLogPen pen, TLogBrush brush) {
        dc.SelectPen(pen);
        dc.SelectBrush(brush);
    }
    // Right and bottom are exclusive here, but a QRect made from two corner points includes both,
    // hence the - 1. Rows come back joined by '|', with none after the last.
    std::string Map(int left, int top, int right, int bottom) const {
        return PixelMap(dc.Image(), QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)),
                        kLegend);
    }
    int CountNonWhite() const {
        int n = 0;
        for (int y = 0; y < dc.Image().height(); ++y) {
            for (int x = 0; x < dc.Image().width(); ++x) {
                n += dc.Image().pixel(x, y) != qRgb(255, 255, 255);
            }
        }
        return n;
    }
    // The smallest rectangle holding every non-white pixel, right and bottom exclusive.
    TRect PaintedBounds() const {
        // Starts inside out, so that the first painted pixel replaces all four sides. A blank
        // image returns these start values, which equal no real rectangle.
        TRect r{1 << 20, 1 << 20, -1, -1};
        for (int y = 0; y < dc.Image().height(); ++y) {
            for (int x = 0; x < dc.Image().width(); ++x) {
                if (dc.Image().pixel(x, y) != qRgb(255, 255, 255)) {
                    r = {std::min(r.left, x), std::min(r.top, y), std::max(r.right, x + 1),
                         std::max(r.bottom, y + 1)};
                }
            }
        }
        return r;
    }
};

// Under R2_NOTXORPEN a pixel becomes not (pen xor pixel). Red on white: FF0000 xor FFFFFF is
// 00FFFF, inverted FF0000; drawn again, FF0000 xor FF0000 is 0, inverted FFFFFF, white as before.
// This holds just when both passes hit the same pixels equally often, so a dash pattern has to
// start at the same phase both times, and soft blended edges would not cancel.
TEST_F(TPixelDC, NotXorDrawingTwiceRestoresABusyPicture) {
    const TPoint zigzag[] = {{2, 2}, {30, 5}, {6, 20}, {35, 27}, {2, 2}};
    const TPoint triangle[] = {{3, 25}, {20, 4}, {37, 22}};
    struct Case {
        const char* what;
        TLogPen pen;
        TLogBrush brush;
        std::function<void(TDC&)> draw;
    };
    const Case cases[] = {
        {"line chain",
         {PS_SOLID, 0, kRed},
         {BS_NULL, 0, 0},
         [](TDC& d) {
             d.MoveTo(1, 1);
             d.LineTo(30, 9);
             d.LineTo(12, 28);
             d.LineTo(1, 1);
         }},
        {"polyline", {PS_SOLID, 0, kRed}, {BS_NULL, 0, 0}, [&](TDC& d) { d.Polyline(zigzag, 5); }},
        {"dashed polyline",
         {PS_DASH, 0, kRed},
         {BS_NULL, 0, 0},
         [&](TDC& d) { d.Polyline(zigzag, 5); }},
        {"circle", {PS_SOLID, 0, kRed}, {BS_NULL, 0, 0}, [](TDC& d) { d.Ellipse(3, 2, 28, 27); }},
        {"filled point",
         {PS_SOLID, 0, kBlack},
         {BS_SOLID, kRed, 0},
         [](TDC& d) { d.Ellipse(10, 10, 19, 19); }},
        {"filled rectangle",
         {PS_SOLID, 0, kBlack},
         {BS_SOLID, kRed, 0},
         [](TDC& d) { d.Rectangle(4, 5, 20, 16); }},
        {"wide highlighted rectangle",
         {PS_DASH, 3, kRed},
         {BS_SOLID, RGB(0, 128, 0), 0},
         [](TDC& d) { d.Rectangle(4, 5, 20, 16); }},
        {"wide line",
         {PS_SOLID, 3, kRed},
         {BS_NULL, 0, 0},
         [](TDC& d) {
             d.MoveTo(2, 3);
             d.LineTo(33, 24);
         }},
        {"filled polygon",
         {PS_SOLID, 0, kBlack},
         {BS_SOLID, kRed, 0},
         [&](TDC& d) { d.Polygon(triangle, 3); }},
        {"arc",
         {PS_SOLID, 0, kRed},
         {BS_NULL, 0, 0},
         [](TDC& d) { d.Arc(3, 2, 28, 27, 28, 14, 3, 20); }},
    };
    const QImage stripes = StripedImage(40, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The painter may still hold the mode of earlier drawing; the stripes must replace the
        // picture, not mix with it.
        dc.Painter().setCompositionMode(QPainter::CompositionMode_SourceOver);
        dc.Painter().drawImage(0, 0, stripes);
        // An assertion, since the comparisons below mean nothing if the image does not start out
        // equal to the stripes.
        ASSERT_EQ(dc.Image(), stripes);
        Pens(c.pen, c.brush);
        dc.SetROP2(R2_NOTXORPEN);
        c.draw(dc);
        // Without this a drawing that paints nothing would pass the check after the second pass.
        EXPECT_NE(dc.Image(), stripes);
        c.draw(dc);
        EXPECT_EQ(dc.Image(), stripes);
        dc.SetROP2(R2_COPYPEN);
    }
}

TEST_F(TPixelDC, LineToLeavesOutItsEndAndJointsAreHitOnce) {
    Pens({PS_SOLID, 0, kBlack}, {BS_NULL, 0, 0});
    dc.SetROP2(R2_NOTXORPEN);
    dc.MoveTo(1, 1);
    dc.LineTo(6, 1);
    dc.LineTo(6, 4);
    dc.LineTo(1, 4);
    dc.LineTo(1, 1);
    // A pixel hit twice would be white again; the closed ring is whole.
    EXPECT_EQ(Map(0, 0, 8, 6),
              "........|"
              ".XXXXXX.|"
              ".X....X.|"
              ".X....X.|"
              ".XXXXXX.|"
              "........");
    dc.SetROP2(R2_COPYPEN);
    dc.MoveTo(10, 10);
    dc.LineTo(15, 10);
    // The map starts at column 9: columns 10 to 14 are set and the end, 15, is not.
    EXPECT_EQ(Map(9, 10, 17, 11), ".XXXXX..");
    const int before = CountNonWhite();
    // The one pixel of a line without length is also its end, so nothing is set.
    dc.MoveTo(20, 20);
    dc.LineTo(20, 20);
    EXPECT_EQ(CountNonWhite(), before);
}

TEST_F(TPixelDC, PolylineLeavesOutOnlyTheLastPoint) {
    Pens({PS_SOLID, 0, kBlack}, {BS_NULL, 0, 0});
    dc.SetROP2(R2_NOTXORPEN);
    const TPoint corner[] = {{1, 1}, {5, 1}, {5, 4}};
    // Sets (1,1) to (5,1), then (5,2) and (5,3). The corner (5,1) is hit once, or it would be
    // white again, and the last point (5,4) stays out.
    dc.Polyline(corner, 3);
    EXPECT_EQ(Map(0, 0, 7, 5),
              ".......|"
              ".XXXXX.|"
              ".....X.|"
              ".....X.|"
              ".......");
}

TEST_F(TPixelDC, RectangleCoversLeftTopButNotRightBottom) {
    Pens({PS_SOLID, 0, kBlack}, {BS_SOLID, kRed, 0});
    // Covers columns 2 to 6 and rows 1 to 4. The outline lies inside the box, which leaves 3 by 2
    // pixels for the fill.
    dc.Rectangle(2, 1, 7, 5);
    EXPECT_EQ(Map(1, 0, 8, 6),
              ".......|"
              ".XXXXX.|"
              ".XRRRX.|"
              ".XRRRX.|"
              ".XXXXX.|"
              ".......");
    // Point style 3 with size 4: the hollow square from (px − 3, py − 3) to (px + 4, py + 4).
    dc.SelectBrush({BS_NULL, 0, 0});
    // From 17 up to but not including 24, which is 7 pixels each way with (20, 20) in the middle.
    // The null brush must leave the inside as it was.
    dc.Rectangle(20 - 3, 20 - 3, 20 + 4, 20 + 4);
    EXPECT_EQ(Map(16, 16, 25, 25),
              ".........|"
              ".XXXXXXX.|"
              ".X.....X.|"
              ".X.....X.|"
              ".X.....X.|"
              ".X.....X.|"
              ".X.....X.|"
              ".XXXXXXX.|"
              ".........");
}

TEST_F(TPixelDC, SmallEllipsesFillTheirBoxExactly) {
    Pens({PS_SOLID, 0, kBlack}, {BS_SOLID, kRed, 0});
    dc.Ellipse(1, 1, 5, 5);
    EXPECT_EQ(Map(0, 0, 6, 6),
              "......|"
              "..XX..|"
              ".XRRX.|"
              ".XRRX.|"
              "..XX..|"
              "......");
    // Points of style 0 and 1 and a wider ellipse: symmetric, and exactly inside the box.
    const TRect boxes[] = {{10, 10, 19, 19}, {22, 3, 29, 10}, {2, 12, 9, 27}, {12, 22, 38, 27}};
    for (const TRect& b : boxes) {
        SCOPED_TRACE(b.left);
        dc.Clear();
        dc.Ellipse(b.left, b.top, b.right, b.bottom);
        // Equality in all four sides means that the ellipse touches each side of its box and
        // crosses none.
        EXPECT_EQ(PaintedBounds(), b);
        const std::string map = Map(b.left, b.top, b.right, b.bottom);
        // Reading the map backwards turns the picture by 180 degrees. The row separators stand
        // between rows, with none at the end, so they fall on each other and don't disturb the
        // comparison.
        EXPECT_EQ(map, std::string(map.rbegin(), map.rend()));
    }
}

TEST_F(TPixelDC, WhiteModePaintsWhiteWhateverThePen) {
    // White on the white image could not be seen, so the ground is made black first, before the
    // mode is changed.
    dc.FillRect({0, 0, 40, 30}, {BS_SOLID, kBlack, 0});
    Pens({PS_SOLID, 0, kRed}, {BS_SOLID, kRed, 0});
    dc.SetROP2(R2_WHITE);
    dc.Rectangle(2, 2, 6, 5);
    dc.MoveTo(10, 1);
    // White mode keeps the usual extent: columns 10 to 13 are set and the end at 14 stays black.
    dc.LineTo(14, 1);
    EXPECT_EQ(Map(1, 0, 15, 6),
              "XXXXXXXXXXXXXX|"
              "XXXXXXXXX....X|"
              "X....XXXXXXXXX|"
              "X....XXXXXXXXX|"
              "X....XXXXXXXXX|"
              "XXXXXXXXXXXXXX");
}

TEST_F(TPixelDC, FillRectLeavesOutRightAndBottomAndClipHolds) {
    dc.FillRect({2, 1, 5, 3}, {BS_SOLID, kRed, 0});
    EXPECT_EQ(Map(1, 0, 6, 4),
              ".....|"
              ".RRR.|"
              ".RRR.|"
              ".....");
    dc.Clear();
    Pens({PS_SOLID, 0, kBlack}, {BS_SOLID, kRed, 0});
    dc.SetClipRect({5, 5, 10, 10});
    // The circle is far larger than the clip and covers all of it, so the painted bounds must
    // equal the clip rectangle exactly.
    dc.Ellipse(0, 0, 30, 30);
    dc.MoveTo(0, 7);
    dc.LineTo(40, 7);
    EXPECT_EQ(PaintedBounds(), (TRect{5, 5, 10, 10}));
    dc.ClearClipRect();
    dc.MoveTo(0, 20);
    dc.LineTo(40, 20);
    // Row 5 is the top of what was painted under the clip, which stays in the image; the new line
    // adds the full width and row 20.
    EXPECT_EQ(PaintedBounds(), (TRect{0, 5, 40, 21}));
}

TEST_F(TPixelDC, ArcRunsCounterClockwiseFromStartRayToEndRay) {
    Pens({PS_SOLID, 0, kBlack}, {BS_NULL, 0, 0});
    // From the ray to the right to the ray upwards: the upper right quarter only.
    dc.Arc(0, 0, 21, 21, 30, 10, 10, -5);
    const TRect quarter = PaintedBounds();
    EXPECT_GE(quarter.left, 10);
    EXPECT_LE(quarter.bottom, 11);
    EXPECT_EQ(quarter.right, 21);
    EXPECT_EQ(quarter.top, 0);
    // The other way round it is the remaining three quarters.
    dc.Clear();
    dc.Arc(0, 0, 21, 21, 10, -5, 30, 10);
    EXPECT_EQ(PaintedBounds(), (TRect{0, 0, 21, 21}));
    // The three quarters already reach all four sides, so the bounds can't show the gap. This
    // pixel lies in the upper right quarter, which has to stay white.
    EXPECT_EQ(dc.Image().pixel(15, 1), qRgb(255, 255, 255));
}

TEST_F(TPixelDC, BrokenPensLeaveGapsOnlyWhenThin) {
    Pens({PS_DASH, 0, kBlack}, {BS_NULL, 0, 0});
    dc.MoveTo(0, 2);
    dc.LineTo(40, 2);
    // The dash is 18 pixels on and 6 off: 18 + 6 + 16 of the next dash make up the 40 columns.
    EXPECT_EQ(Map(0, 2, 40, 3), "XXXXXXXXXXXXXXXXXX......XXXXXXXXXXXXXXXX");
    dc.SelectPen({PS_DOT, 0, kBlack});
    dc.MoveTo(0, 4);
    dc.LineTo(12, 4);
    // Three on and three off, beginning with a full dot although another line was drawn before.
    EXPECT_EQ(Map(0, 4, 12, 5), "XXX...XXX...");
    dc.SelectPen({PS_DASH, 3, kBlack});
    dc.MoveTo(2, 10);
    dc.LineTo(38, 10);
    // Three pixels wide, the dashed pen draws without gaps. The map leaves out a column at either
    // end of the line, where the shape of the line's ends would matter.
    EXPECT_EQ(Map(3, 10, 37, 11), std::string(34, 'X'));
}

TEST_F(TPixelDC, DeviceCapsComeFromTheImage) {
    EXPECT_EQ(dc.DeviceCaps(TDeviceCap::HorzRes), 40);
    EXPECT_EQ(dc.DeviceCaps(TDeviceCap::VertRes), 30);
    EXPECT_EQ(dc.DeviceCaps(TDeviceCap::LogPixelsX), 96);
    // 40 / 96 * 25.4 is 10.58, so the size is rounded to the nearest millimetre and not cut off to
    // 10.
    EXPECT_EQ(dc.DeviceCaps(TDeviceCap::HorzSizeMm), 11);  // 40 / 96 inch
    dc.Resize(960, 480);
    // 960 / 96 is 10 inches or 254 mm, and 480 / 96 is 5 inches or 127 mm: the resolution survives
    // the change of size.
    EXPECT_EQ(dc.DeviceCaps(TDeviceCap::HorzSizeMm), 254);
    EXPECT_EQ(dc.DeviceCaps(TDeviceCap::VertSizeMm), 127);
}

}  // namespace

TEST_F(TPixelDC, BitmapCentredOnAPointUsesIntegerHalves) {
    // Bitmap pixels hold red in the higher byte, as 0x00RRGGBB, unlike the colours that RGB()
    // makes for pens and brushes.
    TBitmap picture(5, 4, 0x00FF0000);
    picture.SetPixel(0, 0, 0x00000000);
    ASSERT_TRUE(DrawBitmapCentred(dc, picture, 10, 10));
    // left = 10 - 5/2 = 8, top = 10 - 4/2 = 8
    EXPECT_EQ(PaintedBounds(), (TRect{8, 8, 13, 12}));
    // The single black pixel marks the bitmap's top left corner, so a picture drawn upside down or
    // mirrored fails here.
    EXPECT_EQ(dc.Image().pixel(8, 8), qRgb(0, 0, 0));
    EXPECT_EQ(dc.Image().pixel(12, 11), qRgb(255, 0, 0));
    // An empty bitmap has nothing to draw, which is reported as false.
    EXPECT_FALSE(DrawBitmapCentred(dc, TBitmap(), 10, 10));
}

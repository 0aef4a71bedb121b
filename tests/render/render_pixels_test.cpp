#include <gtest/gtest.h>

#include <QImage>

#include "model/line.h"
#include "model/model_fixture.h"
#include "model/origin.h"
#include "model/render.h"
#include "model/segment.h"
#include "platform/qt/qt_image_dc.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

struct RenderPixels : TModelFixture, ::testing::Test {
    TQtImageDC dc{200, 150, 96};
    RenderPixels() {
        ctx.area = {200, 150};
        ctx.output.dc = &dc;
    }
    ~RenderPixels() override { ctx.output.dc = nullptr; }
    QRgb At(int x, int y) const { return dc.Image().pixel(x, y) | 0xFF000000u; }
    // The columns of row y that are not white.
    std::vector<int> Inked(int y, int from = 0, int to = 200) const {
        std::vector<int> out;
        for (int x = from; x < to; ++x) {
            if (At(x, y) != kWhite) {
                out.push_back(x);
            }
        }
        return out;
    }
    // Lengths of the runs of inked pixels along row y.
    std::vector<int> Runs(int y) const {
        std::vector<int> runs;
        int run = 0;
        for (int x = 0; x < 200; ++x) {
            if (At(x, y) != kWhite) {
                ++run;
            } else if (run > 0) {
                runs.push_back(run);
                run = 0;
            }
        }
        if (run > 0) {
            runs.push_back(run);
        }
        return runs;
    }
};

TEST_F(RenderPixels, PointStylesCoverTheirExactRectangles) {
    settings.pointSize = 4;
    struct Case {
        std::int16_t style;
        std::vector<int> row;     // inked columns of the point's row
        std::vector<int> column;  // inked rows of the point's column
    };
    const Case cases[] = {
        {0, {16, 17, 18, 19, 20, 21, 22, 23, 24}, {16, 17, 18, 19, 20, 21, 22, 23, 24}},
        {1, {17, 23}, {17, 23}},
        {2, {17, 18, 19, 20, 21, 22, 23}, {17, 18, 19, 20, 21, 22, 23}},
        {3, {17, 23}, {17, 23}},
    };
    for (const auto& c : cases) {
        TBasePoint* p = Point(20, 20);
        p->style = c.style;
        dc.Clear();
        p->Draw();
        EXPECT_EQ(Inked(20, 0, 40), c.row) << "style " << c.style;
        std::vector<int> column;
        for (int y = 0; y < 40; ++y) {
            if (At(20, y) != kWhite) {
                column.push_back(y);
            }
        }
        EXPECT_EQ(column, c.column) << "style " << c.style;
    }
}

TEST_F(RenderPixels, DrawingTwiceInExclusiveOrModeRestoresThePicture) {
    settings.drawMode = 0;
    ctx.ApplyDisplayMode(dc);
    TBasePoint* a = Point(30, 30);
    TBasePoint* b = Point(170, 120);
    auto* s = Make<TSegment>(a->Number(), b->Number(), true);
    const QImage drawn = dc.Image().copy();
    // Drawn by the constructors; exclusive-or drawing removes each picture again.
    s->Erase();
    a->Erase();
    b->Erase();
    for (int y = 0; y < 150; ++y) {
        ASSERT_EQ(Inked(y), std::vector<int>{}) << "row " << y;
    }
    s->Draw();
    a->Draw();
    b->Draw();
    EXPECT_EQ(dc.Image(), drawn);
}

TEST_F(RenderPixels, EraseInOpaqueModePaintsWhite) {
    settings.drawMode = 2;
    dc.SelectBrush({BS_SOLID, RGB(255, 0, 0), 0});
    dc.SelectPen({PS_SOLID, 0, RGB(255, 0, 0)});
    dc.Rectangle(0, 0, 200, 150);
    TBasePoint* a = Point(20, 75, false);
    TBasePoint* b = Point(180, 75, false);
    auto* s = Make<TSegment>(a->Number(), b->Number(), true);
    EXPECT_EQ(At(100, 75), kBlack);
    s->Erase();
    EXPECT_EQ(At(100, 75), kWhite);
    EXPECT_EQ(At(100, 74), qRgb(255, 0, 0)) << "only the object's own pixels";
    EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);
}

TEST_F(RenderPixels, BrokenLinePatternsInPrintStyle) {
    ctx.output.printStyleLines = true;
    ctx.pixelsPerCm = 25;  // pattern 1: unit 10 px, dashes of 1 and gaps of 0.5 units
    TBasePoint* a = Point(0, 50, false);
    TBasePoint* b = Point(100, 50, false);
    auto* s = Make<TSegment>(a->Number(), b->Number(), true);
    dc.Clear();
    s->SetStyle(-1, -1, 1, -1);
    s->Draw();
    EXPECT_EQ(Runs(50), (std::vector<int>{10, 10, 10, 10, 10, 10, 10}));
    EXPECT_EQ(Inked(50)[10], 15) << "the second dash starts after half a unit";
    ctx.pixelsPerCm = 100;  // pattern 2: unit 10 px; first dash 1, then gaps 1, dashes 0.5
    dc.Clear();
    s->SetStyle(-1, -1, 2, -1);
    s->Draw();
    EXPECT_EQ(Runs(50), (std::vector<int>{10, 5, 5, 5, 5, 5, 5}));
}

TEST_F(RenderPixels, GridCrossesAreLeftOutOnTheAxes) {
    ctx.pixelsPerCm = 20;
    TDrawing d(ctx);
    d.CreateCoordinateSystem(100, 70, 2, false);
    auto* o = dynamic_cast<TOrigin*>(d.At(0));
    ASSERT_NE(o, nullptr);
    o->flags |= OF_VISIBLE;
    dc.Clear();
    o->Draw();
    // A cross at every second unit off the axes.
    EXPECT_NE(At(140, 110), kWhite);
    EXPECT_NE(At(138, 110), kWhite);
    EXPECT_NE(At(140, 112), kWhite);
    EXPECT_EQ(At(141, 111), kWhite);
    EXPECT_EQ(At(120, 90), kWhite) << "odd units have no cross";
    // On the axes only the ticks: horizontal ones on the y axis, vertical ones on the x axis.
    EXPECT_NE(At(98, 110), kWhite);
    EXPECT_EQ(At(100, 108), kWhite);
    EXPECT_NE(At(140, 68), kWhite);
    EXPECT_EQ(At(138, 70), kWhite);
    // Ticks every unit along the x axis, from the left edge of the window (the origin's own
    // picture left aside).
    EXPECT_EQ(Inked(68, 0, 95), (std::vector<int>{0, 20, 40, 60, 80}));
    EXPECT_EQ(Inked(68, 106, 200), (std::vector<int>{120, 140, 160, 180}));
}

}  // namespace

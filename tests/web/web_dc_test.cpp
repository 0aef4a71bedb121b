// The page's screen context paints the pixels of the desktop's screen context wherever the
// old platform's rules fix them: one-pixel pens, fills, both mix modes and the text blit.
#include <gtest/gtest.h>
#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/qt_image_dc.h"
#include "web/web_dc.h"

namespace {

// Every letter a solid block, so that the blit, not the letters, is what is compared.
class TBlockGlyphs : public TGlyphSource {
  public:
    TMetrics Metrics(const TLogFont&, int size) override { return {size, size - 3, 7}; }
    // The font is ignored and each byte of the text counts 7 pixels, so "AB" is 14 wide. Mask
    // steps by the same 7, which keeps the blocks in line with the advances.
    int Advance(const TLogFont&, int, const std::string& text) override {
        return 7 * static_cast<int>(text.size());
    }
    // Returns one byte per pixel, row after row, with 1 for ink. Each block leaves a margin of one
    // column on both sides and two rows above and below: "AB" in a cell 16 high fills columns 1 to
    // 5 and 8 to 12. The width w must have room for all letters, as x is not checked against it.
    std::vector<std::uint8_t> Mask(const TLogFont&, int, const std::string& text, int w,
                                   int h) override {
        std::vector<std::uint8_t> mask(static_cast<std::size_t>(w * h), 0);
        for (int y = 2; y < h - 2; ++y) {
            for (int x = 0; x < 7 * static_cast<int>(text.size()); x += 7) {
                for (int i = 1; i < 6; ++i) {
                    mask[static_cast<std::size_t>(y * w + x + i)] = 1;
                }
            }
        }
        return mask;
    }
};

// The web buffer as 0xRRGGBB values.
std::vector<std::uint32_t> WebPixels(const TWebDC& dc) {
    std::vector<std::uint32_t> out;
    for (int i = 0; i < dc.Width() * dc.Height(); ++i) {
        const std::uint32_t p = dc.Pixels()[i];
        // The web buffer keeps red in the lowest byte, so red and blue change places and the top
        // byte is dropped: 0x0000C8 becomes 0xC80000.
        out.push_back(((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF));
    }
    return out;
}

std::vector<std::uint32_t> QtPixels(const QImage& image) {
    std::vector<std::uint32_t> out;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // QImage::pixel already has red above green above blue; only the alpha byte must go
            // before the two lists can be compared.
            out.push_back(image.pixel(x, y) & 0xFFFFFFu);
        }
    }
    return out;
}

// Takes the base class so that both devices get exactly the same calls. The shapes overlap on
// purpose: in a mixing mode the result depends on every earlier pixel, so a single stray one shows
// up.
void Shapes(TDC& dc) {
    TLogPen pen;
    pen.colour = RGB(200, 0, 0);
    dc.SelectPen(pen);
    TLogBrush brush;
    brush.colour = RGB(0, 120, 255);
    dc.SelectBrush(brush);
    dc.MoveTo(3, 4);
    dc.LineTo(77, 41);
    dc.LineTo(12, 70);
    const TPoint zigzag[] = {{5, 75}, {30, 60}, {55, 78}, {79, 2}};
    dc.Polyline(zigzag, 4);
    dc.Rectangle(10, 10, 40, 30);
    dc.Ellipse(35, 20, 76, 55);
    dc.Arc(2, 40, 50, 79, 50, 40, 2, 79);
    const TPoint triangle[] = {{45, 5}, {78, 15}, {60, 35}};
    dc.Polygon(triangle, 3);
    pen.style = PS_DASH;
    dc.SelectPen(pen);
    dc.MoveTo(0, 79);
    dc.LineTo(79, 50);
    // Far beyond the buffer, as in a drawing zoomed in: only the part within it is made,
    // and the dashes keep the phase of the whole line.
    dc.MoveTo(-30000, 7);
    dc.LineTo(30000, 66);
    const TPoint far[] = {{-20000, -15000}, {40, 40}, {25000, 31000}};
    dc.Polyline(far, 3);
    pen.style = PS_DOT;
    pen.colour = RGB(0, 0, 0);
    dc.SelectPen(pen);
    dc.Ellipse(20, 45, 60, 78);
    // From here on shapes have an outline only. The null brush stays selected when the function
    // returns, which a caller that goes on drawing inherits.
    brush.style = BS_NULL;
    dc.SelectBrush(brush);
    pen.style = PS_SOLID;
    dc.SelectPen(pen);
    dc.Rectangle(50, 60, 53, 63);
}

}  // namespace

TEST(TWebDC, OnePixelShapesMatchTheDesktopScreenInBothMixModes) {
    for (const int mode : {R2_COPYPEN, R2_NOTXORPEN}) {
        // Both devices are made anew for each mode, so no picture is carried over from the mode
        // before.
        TBlockGlyphs glyphs;
        TWebDC web(80, 80, glyphs);
        TQtImageDC desktop(80, 80, 96);
        for (TDC* dc : {static_cast<TDC*>(&web), static_cast<TDC*>(&desktop)}) {
            dc->SetROP2(mode);
            Shapes(*dc);
        }
        EXPECT_EQ(WebPixels(web), QtPixels(desktop.Image())) << "mode " << mode;
    }
}

// Not-xor sets each bit to the inverse of pen xor picture, which undoes itself. For the green byte
// 160 over 255 the first pass gives 160 and the second gives 255 again.
TEST(TWebDC, NotXorDrawingTwiceRestoresThePictureWideOrNot) {
    TBlockGlyphs glyphs;
    TWebDC dc(80, 80, glyphs);
    Shapes(dc);
    const std::vector<std::uint32_t> before = WebPixels(dc);
    dc.SetROP2(R2_NOTXORPEN);
    for (const int width : {1, 2, 3, 5}) {
        TLogPen pen;
        pen.width = static_cast<std::int16_t>(width);
        pen.colour = RGB(0, 160, 0);
        for (int pass = 0; pass < 2; ++pass) {
            dc.SelectPen(pen);
            dc.MoveTo(5, 5);
            dc.LineTo(70, 33);
            dc.LineTo(20, 75);
            dc.Ellipse(10, 10, 60, 50);
            dc.Arc(0, 0, 79, 79, 79, 0, 0, 79);
            // The first pass must change the picture and the second must bring it back; without
            // the first check a device that drew nothing would pass.
            EXPECT_EQ(pass == 0, WebPixels(dc) != before) << "width " << width;
        }
        EXPECT_EQ(WebPixels(dc), before) << "width " << width;
    }
}

TEST(TWebDC, TextBlitsLikeTheDesktopScreen) {
    for (const std::uint32_t rop : {PSO, DPSOXN, WHITENESS, SRCCOPY}) {
        TBlockGlyphs glyphs;
        TWebDC web(60, 30, glyphs);
        TQtImageDC desktop(60, 30, 96);
        std::unique_ptr<TDC> webMask = web.CreateCompatibleMonochrome(30, 20);
        std::unique_ptr<TDC> desktopMask = desktop.CreateCompatibleMonochrome(30, 20);
        ASSERT_TRUE(webMask && desktopMask);
        // The same letters in both masks: the web letters are blocks, rows 2 to 13 of the
        // 16-pixel cell, so the desktop mask gets those blocks.
        webMask->TabbedTextOut(0, 0, "AB");
        TLogBrush black;
        black.colour = 0;
        for (int x = 0; x < 14; x += 7) {
            // The right and bottom edges are exclusive, so the rectangles cover columns 1 to 5 and
            // 8 to 12 in rows 2 to 13, the same pixels as the web mask.
            desktopMask->FillRect({x + 1, 2, x + 6, 14}, black);
        }
        for (TDC* dc : {static_cast<TDC*>(&web), static_cast<TDC*>(&desktop)}) {
            TLogBrush stripe;
            stripe.colour = RGB(250, 200, 0);
            // The blit covers rows 3 to 22, so it crosses the stripe's lower edge at row 10 and
            // meets two different backgrounds. This matters for operations that mix in the
            // destination.
            dc->FillRect({0, 0, 60, 10}, stripe);
            TLogBrush brush;
            brush.colour = RGB(0, 0, 255);
            dc->SelectBrush(brush);
        }
        EXPECT_TRUE(web.BitBlt(5, 3, 20, 20, *webMask, 0, 0, rop));
        EXPECT_TRUE(desktop.BitBlt(5, 3, 20, 20, *desktopMask, 0, 0, rop));
        EXPECT_EQ(WebPixels(web), QtPixels(desktop.Image())) << std::hex << rop;
    }
}

TEST(TWebDC, ClipAndFillLeaveEverythingOutsideAlone) {
    TBlockGlyphs glyphs;
    TWebDC web(40, 40, glyphs);
    TQtImageDC desktop(40, 40, 96);
    for (TDC* dc : {static_cast<TDC*>(&web), static_cast<TDC*>(&desktop)}) {
        dc->SetClipRect({5, 8, 30, 25});
        TLogBrush green;
        green.colour = RGB(0, 200, 0);
        // Asks for the whole buffer, but only the clip rectangle may turn green; the diagonal
        // below likewise appears only from (8,8) on.
        dc->FillRect({0, 0, 40, 40}, green);
        dc->MoveTo(0, 0);
        dc->LineTo(39, 39);
        dc->ClearClipRect();
        // Drawn with the clip removed and partly at negative coordinates, so now the buffer's own
        // edge has to cut it off.
        dc->Ellipse(-10, -10, 15, 15);
    }
    EXPECT_EQ(WebPixels(web), QtPixels(desktop.Image()));
}

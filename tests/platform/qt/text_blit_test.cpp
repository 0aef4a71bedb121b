// Text through the monochrome memory context and the ternary raster operations.

#include <gtest/gtest.h>

#include "platform/qt/pixel_map.h"
#include "platform/qt/qt_image_dc.h"

namespace {

// Three different components, so that swapped colour channels would show.
constexpr TColorRef kBrush = RGB(200, 40, 90);
const TLogFont kDrawingFont{16, 600, false, "Arial"};

struct TTextBlit : ::testing::Test {
    TQtImageDC screen{120, 40, 96};
    // Must stay below screen: members are initialised in the order of declaration, and this one is
    // made from screen.
    std::unique_ptr<TDC> memory = screen.CreateCompatibleMonochrome(1280, 32);
    TSize extent;

    void SetUp() override {
        ASSERT_NE(memory, nullptr);
        memory->SelectFont(kDrawingFont);
        // Measured after the font is selected, so that the extent is exactly the cell that the
        // text fills.
        extent = memory->GetTabbedTextExtent("Strecke AB");
        memory->TabbedTextOut(0, 0, "Strecke AB");
        screen.SelectBrush({BS_SOLID, kBrush, 0});
    }
    // Pixel (x, y) of the text cell lands on the screen at (10 + x, 5 + y).
    bool Blit(std::uint32_t rop) {
        return screen.BitBlt(10, 5, extent.cx, extent.cy, *memory, 0, 0, rop);
    }
};

TEST_F(TTextBlit, BrushOrSourceGivesLettersInTheBrushColourOnWhite) {
    screen.FillRect({0, 0, 120, 40}, {BS_SOLID, RGB(0, 0, 255), 0});
    // Letters are black in the memory context and the ground is white: 0 | brush gives the brush
    // colour, 1 | brush gives white, whatever the screen held before.
    ASSERT_TRUE(Blit(PSO));
    const QImage& image = screen.Image();
    int letters = 0;
    for (int y = 0; y < extent.cy; ++y) {
        for (int x = 0; x < extent.cx; ++x) {
            const QRgb p = image.pixel(10 + x, 5 + y);
            ASSERT_TRUE(p == qRgb(255, 255, 255) || p == qRgb(200, 40, 90)) << x << "," << y;
            letters += p != qRgb(255, 255, 255);
        }
    }
    // The two bounds catch a blank cell and one with letters and ground exchanged.
    EXPECT_GT(letters, 30);
    EXPECT_LT(letters, extent.cx * extent.cy / 2);
    // The cell's top row is leading above the letters: background, so white.
    for (int x = 0; x < extent.cx; ++x) {
        EXPECT_EQ(image.pixel(10 + x, 5), qRgb(255, 255, 255)) << x;
    }
    // Outside the rectangle the screen is untouched.
    EXPECT_EQ(image.pixel(9, 5), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(10 + extent.cx, 5), qRgb(0, 0, 255));
}

TEST_F(TTextBlit, NotXorOfBrushOrSourceTwiceRestoresThePicture) {
    const QImage stripes = StripedImage(120, 40);
    screen.Painter().drawImage(0, 0, stripes);
    // The operation is not(D xor (P or S)). On the white ground P or S is all ones, which gives D
    // back; on a letter it is not(D xor P), which a second pass undoes.
    ASSERT_TRUE(Blit(DPSOXN));
    // Background pixels keep the destination; letters change it.
    EXPECT_EQ(screen.Image().pixel(10 + extent.cx - 1, 5), stripes.pixel(10 + extent.cx - 1, 5));
    EXPECT_NE(screen.Image(), stripes);
    ASSERT_TRUE(Blit(DPSOXN));
    EXPECT_EQ(screen.Image(), stripes);
}

TEST_F(TTextBlit, WhitenessBlanksExactlyTheRectangle) {
    screen.FillRect({0, 0, 120, 40}, {BS_SOLID, RGB(0, 0, 0), 0});
    ASSERT_TRUE(screen.BitBlt(3, 2, 5, 4, *memory, 0, 0, WHITENESS));
    const std::map<QRgb, char> legend = {{qRgb(255, 255, 255), '.'}, {qRgb(0, 0, 0), 'X'}};
    // The blanked area spans x 3 to 7 and y 2 to 5; the map takes one more pixel on each side to
    // show that the edges are exact.
    EXPECT_EQ(PixelMap(screen.Image(), QRect(2, 1, 7, 6), legend),
              "XXXXXXX|"
              "X.....X|"
              "X.....X|"
              "X.....X|"
              "X.....X|"
              "XXXXXXX");
}

TEST_F(TTextBlit, DrawingFontFitsItsCellAndTabsJumpToStops) {
    EXPECT_LE(extent.cy, 16);
    EXPECT_GE(extent.cy, 12);
    // The height comes from the font and not from the letters in the text.
    const TSize lineHeight = memory->GetTabbedTextExtent("MyFontHeight");
    EXPECT_EQ(lineHeight.cy, extent.cy);
    // Both texts reach the first tab stop before the X; without the tab it is much shorter.
    const int afterTab = memory->GetTabbedTextExtent("\tX").cx;
    EXPECT_EQ(memory->GetTabbedTextExtent("ab\tX").cx, afterTab);
    EXPECT_GT(afterTab, memory->GetTabbedTextExtent("abX").cx + 20);
    // A second tab moves on to the next stop even though no text lies between the two.
    EXPECT_GT(memory->GetTabbedTextExtent("ab\t\tX").cx, afterTab);
}

TEST(TMonochromeDC, IsWhiteWhenMadeAndRefusesAnEmptySize) {
    TQtImageDC screen(10, 10, 96);
    EXPECT_EQ(screen.CreateCompatibleMonochrome(0, 5), nullptr);
    auto memory = screen.CreateCompatibleMonochrome(4, 3);
    ASSERT_NE(memory, nullptr);
    // Black first, so that the white found below can only come from the copied memory context.
    screen.FillRect({0, 0, 10, 10}, {BS_SOLID, RGB(0, 0, 0), 0});
    ASSERT_TRUE(screen.BitBlt(0, 0, 4, 3, *memory, 0, 0, SRCCOPY));
    EXPECT_EQ(screen.Image().pixel(3, 2), qRgb(255, 255, 255));
    EXPECT_EQ(screen.Image().pixel(4, 2), qRgb(0, 0, 0));
}

}  // namespace

// Names and measures written through the text output, checked on the pixels of the window image.

#include <gtest/gtest.h>

#include <QImage>

#include "platform/qt/qt_image_dc.h"
#include "settings/display_settings.h"
#include "styles/text_output.h"

namespace {

// Red occurs neither in the blue stripes nor in the white ground, so a red pixel can only come
// from the text.
constexpr TLogBrush kRedBrush{BS_SOLID, RGB(255, 0, 0), 0};

// Members are built in the order they are declared, so settings must stay above text, which is
// constructed from it. The constructor then runs Setup on the device before a test writes
// anything.
struct TextOutputPixels : ::testing::Test {
    TDisplaySettings settings;
    TQtImageDC dc{300, 100, 96};
    TTextOutput text{settings};

    TextOutputPixels() {
        text.Setup(dc);
        dc.SelectBrush(kRedBrush);
    }
    // A picture underneath, so that exclusive-or writing has something to restore.
    void Stripes() {
        // The right edge of a rectangle is exclusive, so x to x + 1 is one column. Columns 0, 3, 6
        // and so on up to 297 turn blue.
        for (int x = 0; x < 300; x += 3) {
            dc.FillRect({x, 0, x + 1, 100}, {BS_SOLID, RGB(0, 0, 255), 0});
        }
    }
    int CountDifferent(const QImage& before) const {
        int n = 0;
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x) {
                n += before.pixel(x, y) != dc.Image().pixel(x, y);
            }
        }
        return n;
    }
};

TEST_F(TextOutputPixels, SetupMeasuresTheDrawingFont) {
    ASSERT_TRUE(text.Ready());
    EXPECT_GT(text.LineHeight(), 10);
    EXPECT_LE(text.LineHeight(), 20);
}

// When centred, the given point is the middle of the text; otherwise it is the top left corner.
// The halves are integer divisions: a width of 25 at x = 100 starts at 88.
TEST_F(TextOutputPixels, CentredTextStartsHalfItsWidthToTheLeft) {
    text.WriteText(dc, 100, 50, "P12", true);
    EXPECT_EQ(text.LastX(), 100 - text.LastWidth() / 2);
    EXPECT_EQ(text.LastY(), 50 - text.LastHeight() / 2);
    text.WriteText(dc, 100, 50, "P12", false);
    EXPECT_EQ(text.LastX(), 100);
    EXPECT_EQ(text.LastY(), 50);
}

// Under R2_NOTXORPEN a second identical drawing cancels the first. The count after the first write
// shows that there was something to cancel; without it, a WriteText that draws nothing would pass.
TEST_F(TextOutputPixels, ExclusiveOrTextWrittenTwiceLeavesTheScreenAsItWas) {
    settings.drawMode = 0;
    dc.SetROP2(R2_NOTXORPEN);
    Stripes();
    const QImage before = dc.Image().copy();
    text.WriteText(dc, 40, 30, "d(A;B) = 4.25 cm", false);
    EXPECT_GT(CountDifferent(before), 20);
    text.WriteText(dc, 40, 30, "d(A;B) = 4.25 cm", false);
    EXPECT_EQ(CountDifferent(before), 0);
}

TEST_F(TextOutputPixels, OpaqueModeDrawsInTheBrushColourAndErasesTheExactRectangle) {
    settings.drawMode = 2;
    Stripes();
    dc.SetROP2(R2_COPYPEN);
    text.WriteText(dc, 40, 30, "Punkt", false);
    // Taken right after the write, because the Last values describe the latest text. Right and
    // bottom are exclusive: a text at 40 that is 30 wide covers columns 40 to 69.
    const TRect r{text.LastX(), text.LastY(), text.LastX() + text.LastWidth(),
                  text.LastY() + text.LastHeight()};
    int red = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            const QRgb p = dc.Image().pixel(x, y) | 0xFF000000u;
            // Pure red or white only: the stripes must be covered across the whole rectangle, and
            // the letters must have no blended edge colours. Setting the alpha bits beforehand
            // leaves just the colour to compare.
            EXPECT_TRUE(p == 0xFFFF0000u || p == 0xFFFFFFFFu) << x << "," << y;
            red += p == 0xFFFF0000u;
        }
    }
    EXPECT_GT(red, 10);

    const QImage before = dc.Image().copy();
    // Erasing is the same text written again at the same place with R2_WHITE, so r still describes
    // the area. It must turn white while the remaining pixels keep the state saved in before.
    dc.SetROP2(R2_WHITE);
    text.WriteText(dc, 40, 30, "Punkt", false);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 300; ++x) {
            const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
            if (inside) {
                EXPECT_EQ(dc.Image().pixel(x, y) | 0xFF000000u, 0xFFFFFFFFu) << x << "," << y;
            } else {
                EXPECT_EQ(dc.Image().pixel(x, y), before.pixel(x, y)) << x << "," << y;
            }
        }
    }
}

TEST_F(TextOutputPixels, ALaterTextCarriesNothingOfTheOneBefore) {
    settings.drawMode = 2;
    dc.SetROP2(R2_COPYPEN);
    // Uses the size of the text written last, so it has to be called straight after the text it
    // measures.
    const auto redIn = [&](int left, int top) {
        int red = 0;
        for (int y = top; y < top + text.LastHeight(); ++y) {
            for (int x = left; x < left + text.LastWidth(); ++x) {
                red += (dc.Image().pixel(x, y) | 0xFF000000u) == 0xFFFF0000u;
            }
        }
        return red;
    };
    text.WriteText(dc, 10, 10, "i", false);
    const int alone = redIn(10, 10);
    text.WriteText(dc, 10, 50, "MMMM", false);
    // Goes back to the narrow text after the wide one. Red left over from "MMMM" inside the area
    // of this "i" would raise the count above the one measured first.
    text.WriteText(dc, 200, 10, "i", false);
    EXPECT_EQ(redIn(200, 10), alone);
}

TEST_F(TextOutputPixels, TextWiderThanTheBitmapIsNotCut) {
    settings.drawMode = 2;
    dc.SetROP2(R2_COPYPEN);
    TQtImageDC wide{3000, 40, 96};
    wide.SelectBrush(kRedBrush);
    // Setup is run again for the wider device, since the fixture's own is only 300 pixels across
    // and could not show the end of this line.
    text.Setup(wide);
    const std::string line(200, 'W');
    text.WriteText(wide, 0, 0, line, false);
    // Makes sure the line really passes 1280 pixels before the loop looks for ink from column 1300
    // on.
    ASSERT_GT(text.LastWidth(), 1280);
    bool inkBeyond = false;
    for (int y = 0; y < text.LastHeight() && !inkBeyond; ++y) {
        for (int x = 1300; x < text.LastWidth() && !inkBeyond; ++x) {
            inkBeyond = (wide.Image().pixel(x, y) | 0xFF000000u) == 0xFFFF0000u;
        }
    }
    EXPECT_TRUE(inkBeyond);
}

// The red brush from the fixture is still selected, so black pixels show that direct output takes
// its colour from SetTextColor and not from the brush.
TEST_F(TextOutputPixels, DirectOutputWritesTextInTheTextColour) {
    text.SetDirect(true);
    dc.SetTextColor(RGB(0, 0, 0));
    text.WriteText(dc, 10, 10, "Kreis", false);
    int black = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 100; ++x) {
            black += (dc.Image().pixel(x, y) | 0xFF000000u) == 0xFF000000u;
        }
    }
    EXPECT_GT(black, 10);
}

}  // namespace

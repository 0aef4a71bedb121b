/*
 * Checks the built-in pictures: the tool bar strips in two sizes, the program cursors, the icon,
 * the title picture and the status bar separator. Strips are cut into square cells and compared by
 * pixel content, so an empty or repeated cell shows up together with its page and index. Cursors
 * are checked for size, hot spot and transparency.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "ui/pictures.h"
#include "ui/tool_bar_data.h"

namespace {

// Blank means that every pixel equals the one at the top left, whatever its colour. The image
// needs at least one pixel.
bool IsBlank(const QImage& image) {
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != first) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

TEST(Pictures, StripsHoldOneDistinctPicturePerButton) {
    const int buttons[] = {14, 20, 17, 8};
    for (int size : {32, 24}) {
        for (int page = 1; page <= 4; ++page) {
            const QImage strip = ToolBarStrip(page, size, size);
            ASSERT_EQ(strip.size(), QSize(ToolBarPictureCount(page) * size, size)) << page;
            std::set<QByteArray> seen;
            // The bound is inclusive, so each strip is checked for one picture more than its page
            // has buttons: on page 1, with 14 buttons, pictures 0 to 14.
            for (int i = 0; i <= buttons[page - 1]; ++i) {
                // copy() gives the cell an image of its own, so its bytes hold just this picture
                // and not whole rows of the strip.
                const QImage picture = strip.copy(i * size, 0, size, size);
                EXPECT_FALSE(IsBlank(picture)) << "page " << page << " picture " << i;
                // The byte array makes a deep copy, which has to outlive the picture in the set of
                // those already seen.
                const QByteArray bytes(reinterpret_cast<const char*>(picture.constBits()),
                                       picture.sizeInBytes());
                EXPECT_TRUE(seen.insert(bytes).second) << "page " << page << " picture " << i;
            }
        }
    }
    EXPECT_TRUE(ToolBarStrip(5, 32, 32).isNull());
}

TEST(Pictures, ColourButtonsShowTheColourTable) {
    const QColor colours[] = {{0, 0, 0},      {192, 192, 192}, {255, 0, 0},    {0, 0, 255},
                              {255, 223, 79}, {201, 25, 255},  {165, 100, 48}, {25, 207, 25}};
    for (int size : {32, 24}) {
        const QImage strip = ToolBarStrip(3, size, size);
        for (int i = 0; i < 8; ++i) {
            // The colour buttons start at index 9 and are sampled at their centre: with size 32
            // and i = 0 that is x = 9 * 32 + 16 = 304, y = 16.
            EXPECT_EQ(strip.pixelColor((9 + i) * size + size / 2, size / 2), colours[i])
                << "button " << 9 + i;
        }
    }
}

TEST(Pictures, CursorsHaveTheirHotSpotOnThePicture) {
    struct Case {
        const char* name;
        QPoint hotSpot;
    };
    for (const Case& c :
         {Case{"KREUZ_KREIS", {15, 15}}, Case{"ZANGE", {2, 2}}, Case{"KREUZ", {15, 15}},
          Case{"HAND", {12, 1}}, Case{"HILFE_PFEIL", {1, 1}}}) {
        QCursor cursor;
        ASSERT_TRUE(LoadProgramCursor(c.name, cursor)) << c.name;
        const QImage image = cursor.pixmap().toImage();
        EXPECT_EQ(image.size(), QSize(32, 32)) << c.name;
        EXPECT_EQ(cursor.hotSpot(), c.hotSpot) << c.name;
        EXPECT_GT(qAlpha(image.pixel(c.hotSpot)), 0) << c.name;
        EXPECT_EQ(qAlpha(image.pixel(31, 31)), 0) << c.name << " is see-through around";
    }
    // Starting from a recognisable shape shows that a failed load leaves the caller's cursor as it
    // was.
    QCursor cursor(Qt::WaitCursor);
    EXPECT_FALSE(LoadProgramCursor("PFEIL", cursor));
    EXPECT_EQ(cursor.shape(), Qt::WaitCursor);
}

TEST(Pictures, IconTitleAndSeparatorAreThere) {
    const QIcon icon = ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_FALSE(IsBlank(icon.pixmap(32, 32).toImage()));
    const QPixmap title = TitlePicture();
    ASSERT_FALSE(title.isNull());
    EXPECT_FALSE(IsBlank(title.toImage()));
    const QImage separator = StatusBarSeparator();
    EXPECT_EQ(separator.size(), QSize(6, 18));
}

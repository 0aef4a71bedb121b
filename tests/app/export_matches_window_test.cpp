/*
 * Checks that the windowless export and the drawing window produce the same picture, pixel for
 * pixel. One sample is opened in the window; for two sizes the drawing area is brought to that
 * size and repainted, the same file is exported to a PNG of equal width and height, and the two
 * images are compared.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <sstream>

#include "app_fixture.h"
#include "print/geo_export.h"

namespace {

class ExportMatchesWindowTest : public ::testing::Test, public TAppFixture {};

// The drawing window grown or shrunk until its client area is exactly the area the windowless
// export draws.
void SizeDrawingArea(TMainWindow& window, TDrawWindow& draw, QSize wanted) {
    // The area follows the window through its layout, so the missing difference goes to the
    // window: an area 20 pixels too wide takes 20 off it. Five tries end the loop if the size is
    // never reached.
    for (int i = 0; i < 5 && draw.size() != wanted; ++i) {
        window.resize(window.size() + (wanted - draw.size()));
        QApplication::processEvents();
    }
}

// At the default size and at the one --size gives; the sample's names are coloured.
TEST_F(ExportMatchesWindowTest, ExportedPictureHasThePixelsOfTheWindow) {
    const std::string sample = std::string(ORTHEX_SOURCE_DIR) + "/res/samples/SEITENH.GEO";
    Start({sample}, {1400, 1100});
    for (const QSize size : {QSize(1024, 768), QSize(700, 520)}) {
        SCOPED_TRACE(size.width());
        SizeDrawingArea(*window, Draw(), size);
        ASSERT_EQ(Draw().size(), size);
        Draw().RepaintNow();
        QApplication::processEvents();

        const std::string png = dir.File("thales.png");
        std::ostringstream err;
        TExportOptions options;
        options.width = size.width();
        options.height = size.height();
        ASSERT_EQ(ExportGeoFile(sample, png, err, options), 0) << err.str();
        const QImage exported =
            QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB32);
        const QImage shown = Draw().Image().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(exported.size(), shown.size());

        int inked = 0;
        int different = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                inked += shown.pixel(x, y) != qRgb(255, 255, 255);
                different += shown.pixel(x, y) != exported.pixel(x, y);
            }
        }
        // Two blank pictures would also be equal, so a minimum of non-white pixels is required.
        EXPECT_GT(inked, 1000);
        EXPECT_EQ(different, 0);
    }
}

}  // namespace

/*
 * Checks the export of a drawing to the clipboard, as pixels and as an SVG picture, and to a BMP
 * file. ExportRect first turns an optional selection and the area size into the rectangle to
 * export; the pixels are then taken from a prepared screen image and the picture is drawn anew
 * from the model. Failures return false and put one message into a queued box, whose list of shown
 * messages has to stay empty on success.
 */
#include "print/drawing_export.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <filesystem>
#include <fstream>

#include "model/model_fixture.h"
#include "model/segment.h"
#include "platform/qt/qt_clipboard.h"
#include "support/queued_box.h"

namespace {

// A screen of 640 × 400 pixels whose every pixel tells its position.
QImage Screen() {
    QImage screen(640, 400, QImage::Format_RGB32);
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            // Red and green hold the low eight bits of x and y, blue the bits above them. Pixel
            // (300, 260) becomes 44, 4 and 0x11, so no two pixels are alike and a copy shifted by
            // any amount is noticed.
            screen.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x >> 8) << 4 | (y >> 8)));
        }
    }
    return screen;
}

// Each test starts with a drawing of one segment between two points, a 640 × 400 area and a
// directory of its own process, which the destructor removes with its contents.
struct DrawingExport : TModelFixture, testing::Test {
    QImage screen = Screen();
    TQueuedBox box;
    TQtClipboard clipboard;
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("orthex_export_" + std::to_string(::getpid()));
    const TFixedSelection selection{{10, 10}, {110, 60}};

    DrawingExport() {
        std::filesystem::create_directories(dir);
        ctx.area = {640, 400};
        auto* a = Point(20, 20);
        auto* b = Point(600, 380);
        Make<TSegment>(a->Number(), b->Number(), true);
    }
    ~DrawingExport() override { std::filesystem::remove_all(dir); }

    // The screen pixels of rect equal the image from its top-left corner.
    static bool SameAsScreen(const QImage& image, const QImage& screen, const TExportRect& r) {
        // The image may come back from the clipboard or a file in another pixel format, and images
        // of different formats do not compare equal, so it is converted to the screen's format
        // first.
        return image.convertToFormat(QImage::Format_RGB32) == screen.copy(r.x, r.y, r.w, r.h);
    }
};

TEST_F(DrawingExport, ClipboardHoldsTheScreenPixelsAndTheSizedPicture) {
    // Without a selection the rectangle is the whole area.
    const TExportRect whole = ExportRect(nullptr, {640, 400});
    ASSERT_TRUE(CopyDrawingToClipboard(drawing, screen, whole, clipboard, box));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data->hasImage());
    EXPECT_TRUE(SameAsScreen(qvariant_cast<QImage>(data->imageData()), screen, whole));
    const std::string svg = data->data("image/svg+xml").toStdString();
    // 1000 × 640 / pixelsPerCm and 1000 × 400 / pixelsPerCm hundredths of a millimetre.
    EXPECT_NE(svg.find("width=\"169.33mm\""), std::string::npos) << svg.substr(0, 300);
    EXPECT_NE(svg.find("height=\"105.83mm\""), std::string::npos);
    EXPECT_NE(svg.find("viewBox=\"0 0 640 400\""), std::string::npos);
    // The segment is in the picture as a drawing command.
    EXPECT_NE(svg.find("<polyline"), std::string::npos);
    EXPECT_TRUE(box.shown.empty());

    const TExportRect inside = ExportRect(&selection, {640, 400});
    ASSERT_TRUE(CopyDrawingToClipboard(drawing, screen, inside, clipboard, box));
    const QImage part =
        qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
    // The selection's frame is left out by one pixel on each side: 110 - 10 - 2 = 98 and 60 - 10 -
    // 2 = 48, starting at (11, 11).
    EXPECT_EQ(part.size(), QSize(98, 48));
    EXPECT_TRUE(SameAsScreen(part, screen, {11, 11, 98, 48}));
    EXPECT_NE(QGuiApplication::clipboard()
                  ->mimeData()
                  ->data("image/svg+xml")
                  .indexOf("viewBox=\"11 11 98 48\""),
              -1);
}

TEST_F(DrawingExport, NothingInsideTheFrameIsReportedOnce) {
    // Between x 10 and 12 no column is left once the frame is taken off: 12 - 10 - 2 = 0.
    const TFixedSelection narrow{{10, 10}, {12, 60}};
    EXPECT_FALSE(
        CopyDrawingToClipboard(drawing, screen, ExportRect(&narrow, {640, 400}), clipboard, box));
    // Pixels and picture share one message, so the user has a single box to close.
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text,
              "Die Zeichnung konnte nicht korrekt in die Zwischenablage übertragen werden. "
              "Eventuell gibt es zu wenig freien Speicher.");
    EXPECT_EQ(box.shown[0].caption, "ClipBoard - Fehler !");
    EXPECT_EQ(box.shown[0].type, MB_OK | MB_ICONSTOP);
}

TEST_F(DrawingExport, BmpFileOfTheSelectionIsReadable) {
    const auto path = (dir / "BILD.BMP").string();
    const TExportRect inside = ExportRect(&selection, {640, 400});
    ASSERT_TRUE(ExportBitmapFile(path, screen, inside, box));
    // Read back through Qt's own loader, so the test also shows that another reader accepts the
    // file.
    const QImage read(QString::fromStdString(path));
    ASSERT_EQ(read.size(), QSize(98, 48));
    EXPECT_TRUE(SameAsScreen(read, screen, inside));
    EXPECT_TRUE(box.shown.empty());
}

TEST_F(DrawingExport, BmpFailuresShowTheirMessages) {
    const TFixedSelection narrow{{10, 10}, {12, 60}};
    EXPECT_FALSE(ExportBitmapFile((dir / "leer.bmp").string(), screen,
                                  ExportRect(&narrow, {640, 400}), box));
    // An empty rectangle must fail before the file is created.
    EXPECT_FALSE(std::filesystem::exists(dir / "leer.bmp"));
    // A plain file takes the place of the directory in the next path, so opening fails whatever
    // rights the test runs with.
    std::ofstream(dir / "datei") << "x";
    EXPECT_FALSE(ExportBitmapFile((dir / "datei" / "bild.bmp").string(), screen,
                                  ExportRect(nullptr, {640, 400}), box));
    ASSERT_EQ(box.shown.size(), 2u);
    // The box keeps the order of the calls: the empty rectangle gives the memory message, the path
    // that cannot be opened the write error.
    EXPECT_EQ(box.shown[0].text,
              "Es gibt nicht genügend freien Speicherplatz für diese Operation.");
    EXPECT_EQ(box.shown[0].caption, "Speicher-Mangel !");
    EXPECT_EQ(box.shown[1].text, "Die Datei konnte nicht korrekt geschrieben werden.");
    EXPECT_EQ(box.shown[1].caption, "Datei-Schreibfehler !");
}

}  // namespace

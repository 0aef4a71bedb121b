/*
 * Exports a saved drawing through ExportGeoFile and holds the results against what the drawing
 * window would show. The fixture builds two points, a segment and a circle and saves them, because
 * the export is handed a file path and not the drawing in memory. Window() renders the drawing in
 * memory as the reference picture. Messages gather in err, which must stay empty after good
 * exports and carry the expected text after failed ones.
 */
#include "print/geo_export.h"

#include <gtest/gtest.h>

#include <QImage>
#include <sstream>

#include "files/drawing_files.h"
#include "files/files_fixture.h"
#include "model/base_point.h"
#include "model/circle.h"
#include "model/drawing_output.h"
#include "model/segment.h"
#include "platform/qt/qt_image_dc.h"

namespace {

struct GeoExport : TFilesTest {
    std::ostringstream err;

    GeoExport() {
        // The window size that a drawing without a window is shown in.
        document.Context().area = {1024, 768};
        TDrawing& d = document.Drawing();
        d.CreateCoordinateSystem(512, 384, 1, true);
        // The points come first, since the segment and the circle are built from their numbers.
        // Point A at (100, 120) is also the pixel that the tests probe for ink.
        auto* a = d.Add(std::make_unique<TBasePoint>(d, 100.0, 120.0, true));
        auto* b = d.Add(std::make_unique<TBasePoint>(d, 700.0, 500.0, true));
        d.Add(std::make_unique<TSegment>(d, a->Number(), b->Number(), true));
        d.Add(std::make_unique<TCircle>(d, b->Number(), a->Number(), true));
        document.geoFileName = Path("figur.geo");
        // EXPECT and not ASSERT: a fatal assertion returns from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(SaveDrawing(document, box));
    }

    // What the drawing window shows after a full repaint of the drawing in memory.
    QImage Window() {
        TQtImageDC dc(1024, 768, 96);
        document.Context().ApplyDisplayMode(dc);
        DrawAll(document.Drawing(), dc);
        return dc.Image().convertToFormat(QImage::Format_RGB32);
    }
    int Export(const std::string& out) {
        return ExportGeoFile(document.geoFileName, Path(out), err);
    }
};

TEST_F(GeoExport, PngAndBmpHoldTheWindowsPixels) {
    const QImage window = Window();
    // Without this check two blank pictures would compare as equal and the test would pass.
    ASSERT_LT(window.pixelColor(100, 120).lightness(), 128) << "the drawing left no ink";
    // The second name shows that the extension is recognised in capitals too.
    for (const char* name : {"figur.png", "FIGUR.BMP"}) {
        ASSERT_EQ(Export(name), 0) << err.str();
        const QImage image =
            QImage(QString::fromStdString(Path(name))).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(image.size(), window.size()) << name;
        EXPECT_TRUE(image == window) << name;
    }
    EXPECT_TRUE(err.str().empty());
}

TEST_F(GeoExport, SvgAndPdfKeepTheSizeInCentimetres) {
    ASSERT_EQ(Export("figur.svg"), 0) << err.str();
    const auto svg = ReadFile(Path("figur.svg"));
    // 1024 / 96 × 25.4 = 270.93 mm and 768 / 96 × 25.4 = 203.2 mm, while the viewBox keeps
    // counting in window pixels.
    const std::string text(svg.begin(), svg.end());
    // 1024 and 768 pixels at 96 dpi.
    EXPECT_NE(text.find("width=\"270.93mm\""), std::string::npos) << text.substr(0, 300);
    EXPECT_NE(text.find("height=\"203.2mm\""), std::string::npos);
    EXPECT_NE(text.find("viewBox=\"0 0 1024 768\""), std::string::npos);

    ASSERT_EQ(Export("figur.pdf"), 0) << err.str();
    // At 96 dpi one pixel of the raster is one pixel of the window, so window coordinates can be
    // used on the page directly.
    const std::string command =
        "pdftoppm -r 96 -gray -singlefile " + Path("figur.pdf") + " " + Path("seite");
    ASSERT_EQ(std::system(command.c_str()), 0);
    const QImage page(QString::fromStdString(Path("seite.pgm")));
    EXPECT_NEAR(page.width(), 1024, 1);
    EXPECT_NEAR(page.height(), 768, 1);
    // Point A lies where the window shows it.
    EXPECT_LT(qGray(page.pixel(100, 120)), 128);
}

TEST_F(GeoExport, FailuresGoToTheErrorStream) {
    struct Case {
        std::string geo, out, message;
    };
    // A well-formed header of the version that only macro files have.
    const std::string header = "ORTHEX 0.9";
    // The 10 is the length of the header text and has to change with it.
    std::vector<std::uint8_t> foreign{10, 0};
    foreign.insert(foreign.end(), header.begin(), header.end());
    WriteFile(Path("fremd.geo"), foreign);
    // A plain file where the cases below need a directory, so nothing can be created under
    // "datei/".
    std::ofstream(Path("datei")) << "x";
    const Case cases[] = {
        {Path("fehlt.geo"), "a.png",
         "Datei-Lesefehler !: Die gewünschte Datei wurde nicht gefunden!\n"},
        {document.geoFileName, "a.jpg",
         "Das Bildformat von " + Path("a.jpg") +
             " ist unbekannt; möglich sind .png, .bmp, .svg, .pdf, .tex und .html.\n"},
        {document.geoFileName, "datei/a.png",
         "Datei-Schreibfehler !: Die Datei konnte nicht korrekt geschrieben werden.\n"},
        {document.geoFileName, "datei/a.svg",
         "Datei-Schreibfehler !: Die Datei konnte nicht korrekt geschrieben werden.\n"},
        {document.geoFileName, "datei/a.tex",
         "Datei-Schreibfehler !: Die Datei konnte nicht korrekt geschrieben werden.\n"},
        {Path("fremd.geo"), "a.png", "Datei-Lesefehler !: Die Datei hat ein unbekanntes Format."},
    };
    for (const auto& c : cases) {
        err.str("");
        EXPECT_EQ(ExportGeoFile(c.geo, Path(c.out), err), 1) << c.out;
        // Compared as a prefix, because the last case gives just the beginning of its message.
        EXPECT_EQ(err.str().substr(0, c.message.size()), c.message) << c.out;
    }
    // Both cases that fail while reading name a.png as their target, so a failed load must not
    // leave a file behind.
    EXPECT_FALSE(std::filesystem::exists(Path("a.png")));
}

}  // namespace

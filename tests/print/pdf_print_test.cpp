/*
 * Prints drawings into real PDF files and measures the result. PrintAndRasterise() sends the
 * drawing through PrintCommand, turns the page into a grey picture with pdftoppm, and InkOf()
 * finds the box around its dark pixels, which the tests compare with lengths converted by Px().
 * The settings are changed between prints, and each print uses their values of that moment. The
 * last test reads the words of the page with pdftotext instead. Both command-line tools have to be
 * installed.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "model/model_fixture.h"
#include "model/segment.h"
#include "platform/qt/qt_printer.h"
#include "print/print_commands.h"
#include "print/printer_selection.h"
#include "support/queued_box.h"

namespace {

// One pixel per PDF point: A4 gives a page of about 595 × 842 pixels, and 1 cm is 28.3 pixels.
constexpr int kDpi = 72;

// Runs of white space as one blank, none at the ends.
std::string Simplified(const std::string& text) {
    return QString::fromStdString(text).simplified().toStdString();
}

// Inked extent of a rasterised page.
struct TInk {
    // The start values lie beyond any page on the wrong side, so the first dark pixel sets all
    // four edges. A lone pixel at (3, 4) gives left = right = 3 and top = bottom = 4. Both ends
    // belong to the extent.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool Empty() const { return right < 0; }
};

TInk InkOf(const QImage& page) {
    TInk ink;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            // Half grey is the limit, so that the faint pixels at smoothed line edges do not widen
            // the box.
            if (qGray(page.pixel(x, y)) < 128) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
    }
    return ink;
}

struct PdfPrint : TModelFixture, testing::Test {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's files.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("orthex_pdf_" + std::to_string(::getpid()));
    TQtPrinter printer;
    TPrinterSelection selection{printer};
    TQueuedBox box;
    // Built from printer, selection and box, which therefore have to be declared above it.
    TPrintEnv env{printer, selection, box, {}, nullptr, {}, {}};

    PdfPrint() {
        std::filesystem::create_directories(dir);
        // Picks the printer entry that writes a file; with another one no figur.pdf would appear.
        selection.Choose("PDF-Datei");
    }
    ~PdfPrint() override { std::filesystem::remove_all(dir); }

    // A segment between hidden points, in centimetres on the screen.
    void Segment(double x1, double y1, double x2, double y2) {
        const double c = ctx.pixelsPerCm;
        // Visible points would add their own marks to the ink and falsify the measured extents.
        auto* a = Point(x1 * c, y1 * c, false);
        auto* b = Point(x2 * c, y2 * c, false);
        Make<TSegment>(a->Number(), b->Number(), true);
    }

    // Prints to figur.pdf and rasterises its page at kDpi.
    QImage PrintAndRasterise() {
        // The fixture never writes figur.geo. Its path serves to give the PDF its directory and
        // name.
        const auto geo = dir / "figur.geo";
        EXPECT_EQ(PrintCommand(env, drawing, geo.string(), false), TPrintResult::Printed);
        const auto pdf = dir / "figur.pdf";
        EXPECT_TRUE(std::filesystem::exists(pdf));
        const std::string command = "pdftoppm -r " + std::to_string(kDpi) + " -gray -singlefile " +
                                    pdf.string() + " " + (dir / "seite").string();
        EXPECT_EQ(std::system(command.c_str()), 0);
        QImage page(QString::fromStdString((dir / "seite.pgm").string()));
        // Tests print several times under the same name. Removing the file lets the check above
        // prove that the next print wrote a new one.
        std::filesystem::remove(pdf);
        return page;
    }
    // Centimetres on paper to pixels of the raster: 5 cm become 5 × 72 / 2.54 = 141.7.
    static double Px(double cm) { return cm * kDpi / 2.54; }
};

TEST_F(PdfPrint, SegmentMeasuresScaleTimesItsScreenLength) {
    Segment(1, 1, 6, 1);
    for (const double scale : {1.0, 2.0, 0.5}) {
        settings.printScale = scale;
        const QImage page = PrintAndRasterise();
        ASSERT_FALSE(page.isNull());
        const TInk ink = InkOf(page);
        ASSERT_FALSE(ink.Empty()) << scale;
        // The + 1 counts both end pixels. At scale 2 the 5 cm become 10 cm or 283.5 pixels; the
        // tolerance takes up pen width and rounding.
        EXPECT_NEAR(ink.right - ink.left + 1, Px(5 * scale), 2) << "scale " << scale;
        // The distance from the corner is scaled as well: the start at 1 cm lies at 2 cm for scale
        // 2 and at 0.5 cm for scale 0.5.
        EXPECT_NEAR(ink.left, Px(scale), 2) << "scale " << scale;
    }
}

TEST_F(PdfPrint, MarginTenPutsTheOriginAtTenAndFivePerCent) {
    Segment(1, 1, 6, 1);
    settings.printMargin = 10;
    const QImage page = PrintAndRasterise();
    // The 5 per cent below hold for portrait paper, where the figure gets the upper half: 10 per
    // cent of half the height is 5 per cent of the whole.
    ASSERT_LT(page.width(), page.height());
    const TInk ink = InkOf(page);
    // On A4 this is 59.5 + 28.3 = 87.9 pixels from the left, and 42.1 + 28.3 = 70.4 from the top.
    EXPECT_NEAR(ink.left, 0.10 * page.width() + Px(1), 2);
    EXPECT_NEAR(ink.top, 0.05 * page.height() + Px(1), 2);
}

TEST_F(PdfPrint, PortraitPageIsCutAtTheMiddleAndMarginFiftyLeavesItBlank) {
    // From 1 cm down to 25 cm: the lower half of the page stays white.
    Segment(2, 1, 2, 25);
    const QImage page = PrintAndRasterise();
    const TInk ink = InkOf(page);
    EXPECT_NEAR(ink.top, Px(1), 2);
    // Uncut, the segment would end at 25 cm, about 709 pixels down; on A4 the cut comes at 421.
    EXPECT_NEAR(ink.bottom, page.height() / 2, 2);

    // With 50 per cent on either side the margins meet and the drawing area has no width. The job
    // still counts as printed, as PrintAndRasterise() expects.
    settings.printMargin = 50;
    EXPECT_TRUE(InkOf(PrintAndRasterise()).Empty());
    // Nothing but where the file went.
    ASSERT_EQ(box.shown.size(), 2u);
    EXPECT_EQ(box.shown[1].text,
              "Der Ausdruck steht in der Datei\n" + (dir / "figur.pdf").string());
    EXPECT_EQ(box.shown[1].caption, "Ausdruck");
    EXPECT_EQ(box.shown[1].type, MB_OK | MB_ICONINFORMATION);
}

// A 10 × 6 cm rectangle far right in a window 32 cm wide: true size prints it from the window's
// corner and loses what lies beyond the paper; fitted and centred it lies in the middle.
TEST_F(PdfPrint, ThePlacementsOfAFigureInAWideWindow) {
    ctx.area = {static_cast<int>(32 * ctx.pixelsPerCm), static_cast<int>(16 * ctx.pixelsPerCm)};
    Segment(20, 2, 30, 2);
    Segment(30, 2, 30, 8);
    Segment(30, 8, 20, 8);
    Segment(20, 8, 20, 2);

    settings.printPlacement = 0;
    QImage page = PrintAndRasterise();
    TInk ink = InkOf(page);
    // On A4, 21 cm wide, just the left side of the rectangle and the first centimetre of its
    // horizontal lines fit. The left side alone gives the full height of 6 cm.
    EXPECT_NEAR(ink.left, Px(20), 2);
    EXPECT_NEAR(ink.top, Px(2), 2);
    EXPECT_NEAR(ink.bottom - ink.top, Px(6), 2) << "1 cm on the screen is 1 cm on paper";
    EXPECT_EQ(ink.right, page.width() - 1) << "cut at the paper's edge";

    // Centred at true size. The centre is that of the whole page, not of its upper half as with
    // placement 0.
    settings.printPlacement = 2;
    page = PrintAndRasterise();
    ink = InkOf(page);
    EXPECT_NEAR(ink.right - ink.left, Px(10), 3);
    EXPECT_NEAR(ink.bottom - ink.top, Px(6), 3);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, page.width() / 2.0, 2);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, page.height() / 2.0, 2);

    // Fitted to the page. A margin of 5 per cent on both sides leaves 90 per cent of the width.
    settings.printPlacement = 1;
    settings.printMargin = 5;
    page = PrintAndRasterise();
    ink = InkOf(page);
    // The width decides, because the figure is wider than high and the paper is not: on A4 535.5
    // pixels across and 535.5 × 6 / 10 = 321.3 down.
    const double inside = page.width() * 0.9;
    EXPECT_NEAR(ink.right - ink.left, inside, 3) << "as wide as the page inside the margins";
    EXPECT_NEAR(ink.bottom - ink.top, inside * 6 / 10, 3) << "nothing cut, circles stay round";
    EXPECT_NEAR((ink.left + ink.right) / 2.0, page.width() / 2.0, 2);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, page.height() / 2.0, 2);
}

// The numbered description under the figure on portrait paper, on a page of its own on
// landscape paper.
TEST_F(PdfPrint, TheDescriptionFollowsTheFigure) {
    Segment(1, 1, 6, 1);
    settings.printDescription = true;
    std::string text;
    drawing.DescribeAll(text, 10240);
    // White space is evened out here and in the words read from the PDF, so that line breaks on
    // the page do not disturb the search.
    const std::string first = Simplified(text.substr(0, text.find("\r\n")));
    ASSERT_FALSE(first.empty());

    const auto geo = dir / "figur.geo";
    const auto pdf = (dir / "figur.pdf").string();
    // The words of a page and how far down the first "1." stands, as a part of the page height.
    const auto page = [&](int number, double* down) {
        const std::string out = (dir / "text.html").string();
        const std::string command = "pdftotext -bbox -f " + std::to_string(number) + " -l " +
                                    std::to_string(number) + " " + pdf + " " + out;
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::ifstream in(out);
        const std::string html(std::istreambuf_iterator<char>(in), {});
        // The two expressions rely on the form in which pdftotext -bbox writes its page and word
        // elements.
        static const std::regex size(R"re(<page width="[\d.]+" height="([\d.]+)")re");
        static const std::regex word(R"re(yMin="([\d.]+)"[^>]*>([^<]*)</word>)re");
        std::smatch m;
        // Without a page element the height is 1, which keeps the division below defined.
        const double height = std::regex_search(html, m, size) ? std::stod(m[1]) : 1;
        std::string words;
        for (auto it = std::sregex_iterator(html.begin(), html.end(), word);
             it != std::sregex_iterator(); ++it) {
            // Taken for the first "1." alone; words still holds just the text before the current
            // word. Where there is none, *down keeps its value.
            if ((*it)[2] == "1." && words.find("1.") == std::string::npos) {
                *down = std::stod((*it)[1]) / height;
            }
            words += (*it)[2].str() + " ";
        }
        return Simplified(words);
    };
    double down = 0;
    ASSERT_EQ(PrintCommand(env, drawing, geo.string(), false), TPrintResult::Printed);
    // Both jobs write to the same path, so the first PDF is read before the second job starts.
    const std::string portrait = page(1, &down);
    EXPECT_NE(portrait.find("1. " + first), std::string::npos) << portrait;
    // Two hidden points and the segment make three entries, so hidden objects are described too.
    EXPECT_NE(portrait.find("3. "), std::string::npos) << "every object is numbered";
    EXPECT_GT(down, 0.5) << "below the figure's half of the page";

    // On landscape paper the figure takes the full height, so the text has to move to page 2.
    printer.SetPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
    ASSERT_EQ(PrintCommand(env, drawing, geo.string(), false), TPrintResult::Printed);
    EXPECT_EQ(page(1, &down).find("1. "), std::string::npos) << "the first page holds the figure";
    EXPECT_NE(page(2, &down).find("1. " + first), std::string::npos);
}

}  // namespace

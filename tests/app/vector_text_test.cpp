// The texts of the vector outputs: real text, where the screen shows it, layered as there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QRegularExpression>
#include <cstdio>
#include <sstream>

#include "app_fixture.h"
#include "model/measure_display.h"
#include "print/geo_export.h"
#include "support/command_output.h"
#include "support/screen_grab.h"

namespace {

// One word that pdftotext or an SVG <text> found, in window pixels.
struct TWord {
    std::string text;
    QRectF box;  // pdftotext: the word's box; SVG: the start of its baseline only
};

// pdftotext measures in points; the page has one point per 96/72 window pixels.
std::vector<TWord> PdfWords(const std::string& pdf) {
    const QString xml = QString::fromStdString(CommandOutput("pdftotext -bbox " + pdf + " -"));
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<TWord> words;
    const double k = 96.0 / 72.0;
    for (auto it = word.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        words.push_back(
            {m.captured(5).toStdString(),
             QRectF(QPointF(m.captured(1).toDouble() * k, m.captured(2).toDouble() * k),
                    QPointF(m.captured(3).toDouble() * k, m.captured(4).toDouble() * k))});
    }
    return words;
}

std::vector<TWord> SvgTexts(const std::string& svg) {
    const QString text = QString::fromStdString(CommandOutput("cat " + svg));
    static const QRegularExpression element(
        R"re(<text[^>]* x="(-?[\d.]+)" y="(-?[\d.]+)" font-family="([^"]*)"[^>]*>([^<]*)</text>)re");
    std::vector<TWord> words;
    for (auto it = element.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // The drawing's font by the name of what stands for "Arial" here.
        EXPECT_EQ(m.captured(3), QStringLiteral("Liberation Sans"));
        words.push_back({m.captured(4).simplified().toStdString(),
                         QRectF(m.captured(1).toDouble(), m.captured(2).toDouble(), 0, 0)});
    }
    return words;
}

// The bounding box of the non-white pixels of image inside area; empty when there are none.
QRect InkBox(const QImage& image, const QRect& area) {
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.valid(x, y) && image.pixel(x, y) != qRgb(255, 255, 255)) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

bool Near(const QRect& a, const QRect& b, int tolerance) {
    return std::abs(a.left() - b.left()) <= tolerance &&
           std::abs(a.right() - b.right()) <= tolerance &&
           std::abs(a.top() - b.top()) <= tolerance &&
           std::abs(a.bottom() - b.bottom()) <= tolerance;
}

class VectorTextTest : public ::testing::Test, public TAppFixture {
  protected:
    // The sample in a window whose drawing area is the export's 1024 × 768, as the screen
    // shows it.
    QImage ShowSample(const std::string& sample) {
        Start({sample}, {1400, 1100});
        for (int i = 0; i < 5 && Draw().size() != QSize(1024, 768); ++i) {
            window->resize(window->size() + (QSize(1024, 768) - Draw().size()));
            QApplication::processEvents();
        }
        EXPECT_EQ(Draw().size(), QSize(1024, 768));
        Draw().RepaintNow();
        return ScreenOf(Draw());
    }
    std::string Export(const std::string& sample, const std::string& name) {
        const std::string out = dir.File(name);
        std::ostringstream err;
        EXPECT_EQ(ExportGeoFile(sample, out, err), 0) << err.str();
        return out;
    }
    QImage Rasterised(const std::string& pdf) {
        const std::string base = dir.File("seite");
        EXPECT_EQ(std::system(("pdftoppm -r 96 -singlefile -png " + pdf + " " + base).c_str()), 0);
        return QImage(QString::fromStdString(base + ".png")).convertToFormat(QImage::Format_RGB32);
    }
};

struct TSampleTexts {
    const char* file;
    std::vector<std::string> words;  // as pdftotext splits them
    std::size_t texts;               // the <text> elements of the SVG
};

TEST_F(VectorTextTest, EveryTextOfTheSamplesIsRealTextWhereTheScreenShowsIt) {
    const TSampleTexts samples[] = {
        {"THALES.GEO", {"P4", "P5", "P6", "P7", "90.0", "°"}, 5},
        {"UMKREIS.GEO", {"P4", "P5", "P6", "P7"}, 4},
    };
    for (const TSampleTexts& sample : samples) {
        SCOPED_TRACE(sample.file);
        const std::string path = std::string(ORTHEX_SOURCE_DIR) + "/res/samples/" + sample.file;
        const QImage screen = ShowSample(path);
        const std::string pdf = Export(path, "bild.pdf");
        const QImage page = Rasterised(pdf);
        ASSERT_EQ(page.size(), screen.size());

        const std::vector<TWord> words = PdfWords(pdf);
        EXPECT_NE(CommandOutput("pdffonts " + pdf).find("LiberationSans-Bold"), std::string::npos);
        std::vector<std::string> found;
        for (const TWord& w : words) {
            found.push_back(w.text);
            SCOPED_TRACE(w.text);
            // Where the text is, the screen and the printed page have the same ink, to a few
            // pixels: same place, same size.
            const QRect area = w.box.toAlignedRect().adjusted(-3, -3, 3, 3);
            const QRect onScreen = InkBox(screen, area);
            const QRect onPage = InkBox(page, area);
            ASSERT_FALSE(onScreen.isEmpty()) << "no text on the screen there";
            EXPECT_TRUE(Near(onScreen, onPage, 3))
                << "screen " << onScreen.x() << "," << onScreen.y() << " " << onScreen.width()
                << "x" << onScreen.height() << "; page " << onPage.x() << "," << onPage.y() << " "
                << onPage.width() << "x" << onPage.height();
        }
        std::sort(found.begin(), found.end());
        std::vector<std::string> wanted = sample.words;
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(found, wanted);

        // The SVG has the same texts, each starting where the PDF's does, on its baseline.
        const std::vector<TWord> texts = SvgTexts(Export(path, "bild.svg"));
        EXPECT_EQ(texts.size(), sample.texts);
        for (const TWord& t : texts) {
            SCOPED_TRACE(t.text);
            const QPointF start = t.box.topLeft();
            const auto same = std::find_if(words.begin(), words.end(), [&](const TWord& w) {
                return t.text.rfind(w.text, 0) == 0 && std::abs(w.box.left() - start.x()) <= 2 &&
                       start.y() > w.box.top() && start.y() < w.box.bottom();
            });
            EXPECT_NE(same, words.end()) << "at " << start.x() << "," << start.y();
        }
        window.reset();
    }
}

// A measure whose box lies on a segment drawn before it: the screen shows the box's text on
// white, and so does the exported picture.
TEST_F(VectorTextTest, MeasureTextCoversAnEarlierSegmentAsOnTheScreen) {
    const std::string sample = std::string(ORTHEX_SOURCE_DIR) + "/res/samples/THALES.GEO";
    ShowSample(sample);
    TDrawing& drawing = document.Drawing();
    TMeasureDisplay* measure = nullptr;
    for (int i = 0; i < drawing.Count(); ++i) {
        measure = measure ? measure : dynamic_cast<TMeasureDisplay*>(drawing.At(i));
    }
    ASSERT_NE(measure, nullptr);
    // Onto the diameter P4 P5, the horizontal segment at y = 384.
    const TRect before = measure->textFrame;
    measure->textX += 512 - (before.left + before.right) / 2.0;
    measure->textY += 384 - (before.top + before.bottom) / 2.0;
    Draw().RepaintNow();
    const QImage screen = ScreenOf(Draw());
    const TRect frame = measure->textFrame;
    ASSERT_TRUE(frame.Contains({512, 384}));

    const QImage exported = WindowImage(drawing).convertToFormat(QImage::Format_RGB32);
    int different = 0;
    int white = 0;
    for (int y = frame.top; y < frame.bottom; ++y) {
        for (int x = frame.left; x < frame.right; ++x) {
            different += screen.pixel(x, y) != exported.pixel(x, y);
        }
    }
    // The segment's row is white between the letters inside the box.
    for (int x = frame.left + 3; x < frame.right - 3; ++x) {
        white += exported.pixel(x, 384) == qRgb(255, 255, 255);
    }
    EXPECT_EQ(different, 0);
    EXPECT_GT(white, 0);
}

}  // namespace

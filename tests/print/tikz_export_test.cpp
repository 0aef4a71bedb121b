// The TikZ export compiled with pdflatex against the program's own PDF export of each sample.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "files/geo_document.h"
#include "files/windowless_load.h"
#include "model/base_point.h"
#include "print/geo_export.h"
#include "settings/display_settings.h"
#include "support/command_output.h"

namespace {

namespace fs = std::filesystem;

// Holds only the left edge and the vertical middle, the two positions the comparison uses. The
// middle is the mean of the word box's top and bottom.
struct TWord {
    QString text;
    double left, middle;  // window pixels
};

// The words of a PDF page as pdftotext finds them, at 96 pixels to the inch.
std::vector<TWord> Words(const std::string& pdf) {
    // Captures 1 to 4 are xMin, yMin, yMax and the text. xMax is matched but not captured, so
    // changing the groups also means changing the indexes below.
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re"));
    const QString xml = QString::fromStdString(CommandOutput("pdftotext -bbox " + pdf + " -"));
    std::vector<TWord> words;
    // pdftotext gives positions in points, 72 to the inch. The factor 4/3 turns them into pixels
    // at 96 to the inch, so 30 points become 40 pixels.
    const double k = 96.0 / 72.0;
    for (auto it = word.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(4), m.captured(1).toDouble() * k,
                         (m.captured(2).toDouble() + m.captured(3).toDouble()) / 2 * k});
    }
    return words;
}

// With -singlefile, pdftoppm adds no page number, so the image is exactly base + ".pgm". If no
// image was written, a null QImage comes back and the caller's size checks fail too.
QImage Page(const std::string& pdf, const std::string& base) {
    EXPECT_EQ(std::system(("pdftoppm -r 96 -gray -singlefile " + pdf + " " + base).c_str()), 0);
    return QImage(QString::fromStdString(base + ".pgm"));
}

// Looks at the 3 by 3 pixels around the position, so a mark that lands one pixel off after
// rounding still counts. Grey values below 230 are ink, which takes in the paler edges of smoothed
// shapes.
bool InkNear(const QImage& page, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            // valid() has to come first: a point on the page border has neighbours outside the
            // image, and pixel() must not be asked for those.
            if (page.valid(x + dx, y + dy) && qGray(page.pixel(x + dx, y + dy)) < 230) {
                return true;
            }
        }
    }
    return false;
}

// The process id in the directory name keeps test processes that run at the same time apart.
// GoogleTest builds a new fixture for each test, so each one starts with a fresh directory and
// removes it at the end.
struct TikzExport : testing::Test {
    fs::path dir = fs::temp_directory_path() / ("orthex_tikz_" + std::to_string(::getpid()));
    TikzExport() { fs::create_directories(dir); }
    ~TikzExport() override { fs::remove_all(dir); }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
};

TEST_F(TikzExport, CompiledPictureMatchesTheProgramsPdfOfEverySample) {
    if (std::system("command -v pdflatex > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "pdflatex is not installed (scripts/setup.sh installs it)";
    }
    const fs::path samples = fs::path(ORTHEX_SOURCE_DIR) / "res" / "samples";
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(samples)) {
        const std::string geo = entry.path().string();
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        std::ostringstream err;
        ASSERT_EQ(ExportGeoFile(geo, Path(name + ".tex"), err), 0) << err.str();
        ASSERT_EQ(ExportGeoFile(geo, Path(name + ".pdf"), err), 0) << err.str();
        // The cd lets the relative paths of the .tex file, the log and the output directory
        // resolve inside the test directory. The two pdflatex switches turn a TeX error into a
        // failing exit code instead of a prompt that would wait for input.
        const std::string compile = "cd " + dir.string() +
                                    " && pdflatex -interaction=nonstopmode -halt-on-error "
                                    "-output-directory=tex " +
                                    name + ".tex > " + name + ".log 2>&1";
        // pdflatex does not create its output directory. A separate one is needed because its
        // result is also called name.pdf and would overwrite the program's own export.
        fs::create_directories(dir / "tex");
        ASSERT_EQ(std::system(compile.c_str()), 0) << "see " << name << ".log";
        const std::string tex = Path("tex/" + name + ".pdf");
        const QImage own = Page(Path(name + ".pdf"), Path(name + "_own"));
        const QImage fromTex = Page(tex, Path(name + "_tex"));
        // True to scale: the same page at the same resolution.
        EXPECT_NEAR(fromTex.width(), own.width(), 1);
        EXPECT_NEAR(fromTex.height(), own.height(), 1);

        // Every shown point has its mark in both.
        TDisplaySettings settings;
        // The drawing is loaded a second time to get at the points' coordinates. These serve
        // directly as pixel positions on both pages, which were rendered at 96 pixels to the inch.
        TGeoDocument document(settings);
        TStreamBox box(err);
        ASSERT_TRUE(LoadWithoutWindow(geo, document, box));
        TDrawing& drawing = document.Drawing();
        int points = 0;
        for (int i = 0; i <= drawing.activeEnd && i < drawing.Count(); ++i) {
            const auto* p = dynamic_cast<const TBasePoint*>(drawing.At(i));
            if (p == nullptr || !p->IsShown()) {
                continue;
            }
            const int x = static_cast<int>(std::lround(p->x));
            const int y = static_cast<int>(std::lround(p->y));
            EXPECT_TRUE(InkNear(own, x, y)) << "own PDF at " << x << "," << y;
            EXPECT_TRUE(InkNear(fromTex, x, y)) << "TikZ at " << x << "," << y;
            ++points;
        }
        // Without this minimum of three points, a drawing that loaded empty would pass the loop
        // unchecked.
        EXPECT_GT(points, 2);

        // The same texts, each starting where the program's starts and on its line. TeX's sans
        // is narrower than the window's, so only the start is compared.
        const std::vector<TWord> ownWords = Words(Path(name + ".pdf"));
        const std::vector<TWord> texWords = Words(tex);
        EXPECT_GE(ownWords.size(), 3u);
        for (const TWord& w : ownWords) {
            // The degree sign is TeX's superscript circle, higher than the letters.
            if (!w.text.front().isLetterOrNumber()) {
                continue;
            }
            // A word matches on its first two characters, a start within 3 pixels and a middle
            // within 4. "90.0" starting at 100 is thus met by a word beginning with "90" that
            // starts between 97 and 103. The search runs one way: extra words in the TeX page are
            // not noticed.
            const bool found = std::any_of(texWords.begin(), texWords.end(), [&](const TWord& t) {
                return t.text.startsWith(w.text.left(2)) && std::abs(t.left - w.left) <= 3 &&
                       std::abs(t.middle - w.middle) <= 4;
            });
            EXPECT_TRUE(found) << w.text.toStdString() << " at " << w.left << "," << w.middle;
        }
        ++compared;
    }
    // Guards against an empty or incomplete samples directory. Adding a sample means raising this
    // number.
    EXPECT_EQ(compared, 3);
}

TEST_F(TikzExport, FragmentIsTheBarePicture) {
    const std::string geo = std::string(ORTHEX_SOURCE_DIR) + "/res/samples/THALES.GEO";
    std::ostringstream err;
    TExportOptions options;
    options.tikzFragment = true;
    ASSERT_EQ(ExportGeoFile(geo, Path("bild.tex"), err, options), 0) << err.str();
    std::ifstream in(Path("bild.tex"));
    const std::string text(std::istreambuf_iterator<char>(in), {});
    // rfind with start position 0 can only match at the very beginning, so this tests that nothing
    // precedes the picture.
    EXPECT_EQ(text.rfind("\\begin{tikzpicture}", 0), 0u) << text.substr(0, 80);
    EXPECT_EQ(text.find("\\documentclass"), std::string::npos);
    EXPECT_NE(text.find("P7"), std::string::npos);
    EXPECT_NE(text.find("90.0 \\ensuremath{^\\circ}"), std::string::npos);
}

}  // namespace

/*
 * Checks the rules of printing that need neither a printer nor a window: the mapping of the
 * drawing to the page, the check of the entered scale and margin, and the title, file name and
 * texts of a printout. Most tests walk through a table of cases and name the failing one in the
 * message. The functions get their input as plain values, and StorePrintOptions alone also changes
 * a settings object, which is made afresh for each case.
 */
#include <gtest/gtest.h>

#include <string>

#include "print/page_mapping.h"
#include "print/print_options.h"
#include "print/print_texts.h"
#include "print/printout_title.h"
#include "settings/display_settings.h"

namespace {

// Pixels per centimetre of a 96-dpi screen, about 37.8.
constexpr double kScreenPpc = 96 / 2.54;

TPageCaps A4(int dpi, bool landscape = false) {
    // Scaled from the 300-dpi size in whole numbers: 600 dpi gives 4960 × 7016.
    TPageCaps page{2480 * dpi / 300, 3508 * dpi / 300, 0, 0};
    if (landscape) {
        // Swapped before the sizes in millimetres are worked out, so that these follow the
        // orientation. Swapping later would leave pixels and millimetres contradicting each other.
        std::swap(page.horzRes, page.vertRes);
    }
    page.horzSizeMm = page.horzRes * 25.4 / dpi;
    page.vertSizeMm = page.vertRes * 25.4 / dpi;
    return page;
}

TEST(PageMapping, MarginsScaleAndTheUsedPartOfThePage) {
    struct Case {
        const char* what;
        TPageCaps page;
        double scale, margin;
        TPageMapping expected;
    };
    // The fields of expected are window extent, viewport extent, origin and clip. Portrait pages
    // use half their height, 3508 / 2 = 1754, landscape pages all of it. Values are rounded: a
    // margin of 350.8 becomes 351, and 6.25 × 0.05 × 1000 = 312.5 becomes 313.
    const Case cases[] = {
        // 300 dpi is 3.125 printer pixels per screen pixel at 96 dpi.
        {"portrait, upper half",
         A4(300),
         1,
         0,
         {{1000, 1000}, {3125, 3125}, {0, 0}, {0, 0, 2480, 1754}}},
        {"portrait, margin 10",
         A4(300),
         1,
         10,
         {{1000, 1000}, {3125, 3125}, {248, 175}, {248, 175, 2232, 1579}}},
        {"landscape, margin 10",
         A4(300, true),
         2,
         10,
         {{1000, 1000}, {6250, 6250}, {351, 248}, {351, 248, 3157, 2232}}},
        // Nothing is left between the margins.
        {"portrait, margin 50",
         A4(300),
         1,
         50,
         {{1000, 1000}, {3125, 3125}, {1240, 877}, {1240, 877, 1240, 877}}},
        {"smallest scale",
         A4(600),
         0.05,
         0,
         {{1000, 1000}, {313, 313}, {0, 0}, {0, 0, 4960, 3508}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PageMapping(c.page, c.scale, c.margin, kScreenPpc), c.expected) << c.what;
    }
}

TEST(PageMapping, IsotropicTakesTheSmallerScaleOfBothAxes) {
    // 600 × 300 dpi: the vertical axis has half the pixels per centimetre.
    const TPageCaps page{4960, 1754, 4960 * 25.4 / 600, 1754 * 25.4 / 300};
    // Across there would be 6.25 printer pixels for a screen pixel, down 3.125. The smaller one is
    // used for both, so circles stay round and nothing outgrows the page.
    const TPageMapping m = PageMapping(page, 1, 0, kScreenPpc);
    EXPECT_EQ(m.viewportExt, (TSize{3125, 3125}));
}

TEST(PageMapping, LogicalClipIsTheClipInDrawingUnits) {
    // The fractions are cut off and not rounded, 634.9 to 634, so the logical clip does not reach
    // beyond the clip on the page.
    const TPageMapping m = PageMapping(A4(300), 1, 10, kScreenPpc);
    // (248 − 248) / 3.125 = 0 … (2232 − 248) / 3.125 = 634.9; (1579 − 175) / 3.125 = 449.3.
    EXPECT_EQ(LogicalClip(m), (TRect{0, 0, 634, 449}));
}

TEST(PrintOptions, ShownWithThreeDecimalsInTenCharacters) {
    // Padded with blanks on the left: "1.000" has five characters and gets five more. The second
    // value shows rounding, 12.3456 to 12.346.
    EXPECT_EQ(FormatPrintOption(1), "     1.000");
    EXPECT_EQ(FormatPrintOption(12.3456), "    12.346");
}

// In the table, control 0 stands for accepted input; otherwise it is the box at fault, 905 for the
// scale and 908 for the margin. Message 576 belongs to text that is no number, 577 to a number out
// of bounds, which are 0.05 to 10 and 0 to 50.
TEST(PrintOptions, BoundsIncludedCommaAcceptedScaleCheckedFirst) {
    struct Case {
        const char *scale, *margin;
        int control, message;
        double storedScale, storedMargin;
    };
    // Settings start at scale 3, margin 7.
    const Case cases[] = {
        {"0.05", "0", 0, 0, 0.05, 0},
        {"10", "50", 0, 0, 10, 50},
        {"1,5", " 2,25", 0, 0, 1.5, 2.25},
        {"0.049", "1", 905, 577, 3, 7},
        {"10.001", "1", 905, 577, 3, 7},
        {"zwei", "1", 905, 576, 3, 7},
        {"", "1", 905, 576, 3, 7},
        // The valid scale is kept although the margin fails.
        {"2", "50.5", 908, 577, 2, 7},
        {"2", "-1", 908, 577, 2, 7},
        {"2", "1 %", 908, 576, 2, 7},
    };
    for (const auto& c : cases) {
        TDisplaySettings settings;
        // Values that no case enters, so a 3 or 7 afterwards proves that the setting was left
        // alone.
        settings.printScale = 3;
        settings.printMargin = 7;
        const TPrintOptionsCheck check = StorePrintOptions(c.scale, c.margin, settings);
        const std::string what = std::string(c.scale) + " / " + c.margin;
        EXPECT_EQ(check.ok, c.control == 0) << what;
        EXPECT_EQ(check.control, c.control) << what;
        EXPECT_EQ(check.message, c.message) << what;
        EXPECT_DOUBLE_EQ(settings.printScale, c.storedScale) << what;
        EXPECT_DOUBLE_EQ(settings.printMargin, c.storedMargin) << what;
    }
}

TEST(PrintoutTitle, FileNameWithoutDirectoryInUpperCase) {
    struct Case {
        std::string file;
        bool untitled;
        std::string title;
    };
    // Both kinds of slash end a directory. Umlauts are put in upper case while ß stays as it is,
    // and for an untitled drawing the file name is ignored altogether.
    const Case cases[] = {
        {"/home/schule/geo/dreieck.geo", false, "DREIECK.GEO"},
        {"übung mit maßen.geo", false, "ÜBUNG MIT MAßEN.GEO"},
        {"C:\\GEO\\Kreis.geo", false, "KREIS.GEO"},
        {"KEINNAME", true, "KEINNAME.GEO"},
        {"/tmp/irgendwas.geo", true, "KEINNAME.GEO"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PrintoutTitle(c.file, c.untitled), c.title) << c.file;
    }
    // At most 127 characters, counted as characters.
    const std::string longName(130, 'a');
    EXPECT_EQ(PrintoutTitle("/x/" + longName, false), std::string(127, 'A'));
    // The ä takes two bytes in UTF-8, so 127 characters are 128 bytes here. A cut after 127 bytes
    // would lose one A.
    const std::string umlauts = std::string(200, 'a').replace(0, 1, "ä");
    EXPECT_EQ(PrintoutTitle(umlauts, false), "Ä" + std::string(126, 'A'));
}

TEST(PrintoutTitle, PdfBesideTheDrawing) {
    // The dot in the directory a.b must not be taken for the start of an extension.
    EXPECT_EQ(PdfPathFor("/home/a.b/figur.geo"), "/home/a.b/figur.pdf");
    EXPECT_EQ(PdfPathFor("KEINNAME"), "KEINNAME.pdf");
    // The name is cut at its first dot, not at its last.
    EXPECT_EQ(PdfPathFor("/tmp/x.tar.geo"), "/tmp/x.pdf");
}

TEST(PrintTexts, FailureReportNamesTitleAndReason) {
    EXPECT_EQ(PrintFailureText("DREIECK.GEO", TPrintFailure::Cancelled),
              "'DREIECK.GEO' wurde nicht gedruckt,\nweil der Ausdruck abgebrochen wurde.");
    EXPECT_EQ(PrintFailureText("A.GEO", TPrintFailure::PrinterError),
              "'A.GEO' wurde nicht gedruckt,\nweil ein Druckerfehler aufgetreten ist.");
    // The form in which the setup dialog lists a printer whose place is known.
    EXPECT_EQ(PrinterLabel("Laser", "lpt1"), "Laser an lpt1");
}

}  // namespace

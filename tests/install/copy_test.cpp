/*
 * Runs CopyPattern on temporary source and target directories and checks the return code, the
 * files left in the target, the questions asked and the bytes reported to the meter. TFakeMeter
 * adds up progress and can cancel through onPump; TScriptedBox hands out prepared answers and
 * records what was shown. The last two tests cover the helpers for the date text in the question
 * and for the percentage and bar of the progress display.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "install/copy_meter_state.h"
#include "install/file_copy.h"
#include "install_fixture.h"
#include "platform/lz.h"

namespace {

TEST(CopyModes, DecideWhetherAnExistingTargetIsReplaced) {
    struct Case {
        const char* what;
        int mode;
        bool targetExists;
        // The year decides the comparison in mode 2. For 2050 the year field holds 70, and 70 << 9
        // = 35840 sets the top bit of the date; a signed comparison would take that file for older
        // than one from 2000.
        int sourceYear;  // target is from 2000
        std::deque<int> answers;
        bool replaced;
        int questions;
    };
    const Case cases[] = {
        {"0 copies a missing target", 0, false, 1999, {}, true, 0},
        {"0 skips an existing target silently", 0, true, 2001, {}, false, 0},
        {"7 behaves like 0", 7, true, 2001, {}, false, 0},
        {"1 replaces", 1, true, 1999, {}, true, 0},
        {"2 replaces an older target", 2, true, 2001, {}, true, 0},
        {"2 keeps a newer target", 2, true, 1999, {}, false, 0},
        {"2 keeps a target of the same stamp", 2, true, 2000, {}, false, 0},
        {"2 after the date's high bit", 2, true, 2050, {}, true, 0},
        {"3 asks, Ja replaces", 3, true, 1999, {IDYES}, true, 1},
        {"3 asks, Nein keeps", 3, true, 2001, {IDNO}, false, 1},
        {"3 does not ask for a missing target", 3, false, 2001, {}, true, 0},
    };
    for (const Case& c : cases) {
        // New directories for each case keep a target left by one case from changing the next.
        TTempDir src, dst;
        WriteFile(src / "ORTHEX.INI", "neu");
        SetLocalTime(src / "ORTHEX.INI", c.sourceYear, 1, 1, 12, 0);
        if (c.targetExists) {
            WriteFile(dst / "ORTHEX.INI", "alt");
            SetLocalTime(dst / "ORTHEX.INI", 2000, 1, 1, 12, 0);
        }
        TFakeMeter meter;
        TScriptedBox box;
        box.answers = c.answers;
        EXPECT_EQ(CopyPattern(src / "ORTHEX.INI", dst.Path(), c.mode, meter, box), 0) << c.what;
        EXPECT_EQ(ReadFile(dst / "ORTHEX.INI"), c.replaced ? "neu" : "alt") << c.what;
        EXPECT_EQ(int(box.shown.size()), c.questions) << c.what;
        // Both texts have three bytes; a skipped file adds nothing to the meter.
        EXPECT_EQ(meter.advanced, c.replaced ? 3 : 0) << c.what;
    }
}

TEST(CopyModes, QuestionShowsBothDatesAndNoGoesOnWithTheNextFile) {
    TTempDir src, dst;
    for (const char* name : {"A.GEO", "B.GEO"}) {
        WriteFile(src / name, "neu");
        WriteFile(dst / name, "alt");
        SetLocalTime(src / name, 2001, 12, 24, 18, 30);
        SetLocalTime(dst / name, 1998, 3, 5, 9, 5);
    }
    TFakeMeter meter;
    TScriptedBox box;
    // The answers are used in order, so A.GEO has to be asked about before B.GEO: the first No
    // keeps "alt", and the Yes then replaces the second file.
    box.answers = {IDNO, IDYES};
    EXPECT_EQ(CopyPattern(src / "*.GEO", dst.Path(), 3, meter, box), 0);
    ASSERT_EQ(box.shown.size(), 2u);
    EXPECT_EQ(box.shown[0].text, "Soll die Datei\n" + dst / "A.GEO" +
                                     " ,\nzuletzt geändert am  5.03.1998 ,   9.05 "
                                     "\n\nüberschrieben werden mit der Datei\n" +
                                     src / "A.GEO" +
                                     " ,\nzuletzt geändert am 24.12.2001 ,  18.30  ?");
    EXPECT_EQ(box.shown[0].caption, "Es gibt einen Versions-Konflikt !");
    EXPECT_EQ(box.shown[0].type, unsigned(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(ReadFile(dst / "A.GEO"), "alt");
    EXPECT_EQ(ReadFile(dst / "B.GEO"), "neu");
}

TEST(CopyPattern, WildcardsExpansionAndMissingSources) {
    TTempDir src, dst;
    const std::string help(20000, 'h');
    WriteFile(src / "ORTHEX.HLP", LzCompress(help, 'P'));
    WriteFile(src / "dreieck.geo", "D");
    WriteFile(src / "Kreis.GEO", "K");
    WriteFile(src / "notiz.txt", "N");
    // The directory name matches *.GEO too, yet only plain files may be copied.
    std::filesystem::create_directory(src / "ordner.geo");
    chmod((src / "Kreis.GEO").c_str(), 0751);
    TFakeMeter meter;
    TScriptedBox box;

    // Matching ignores case, while the copies keep the spelling of their source names.
    EXPECT_EQ(CopyPattern(src / "*.GEO", dst.Path(), 0, meter, box), 0);
    EXPECT_EQ(ReadFile(dst / "dreieck.geo"), "D");
    EXPECT_EQ(ReadFile(dst / "Kreis.GEO"), "K");
    EXPECT_FALSE(std::filesystem::exists(dst / "notiz.txt"));
    EXPECT_FALSE(std::filesystem::exists(dst / "ordner.geo"));
    struct stat info {};
    stat((dst / "Kreis.GEO").c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0751u);

    EXPECT_EQ(CopyPattern(src / "ORTHEX.H?P", dst.Path(), 0, meter, box), 0);
    EXPECT_EQ(ReadFile(dst / "ORTHEX.HLP"), help);
    // The meter counts expanded bytes: one each for the two drawings and 20000 for the help file,
    // 20002 in all, although the packed source has a different size.
    EXPECT_EQ(meter.advanced, 2 + long(help.size()));

    // A pattern without a match gives kCopyNoFile, but a missing source directory has a code of
    // its own. An empty or missing target directory also ends in kCopyNoFile.
    EXPECT_EQ(CopyPattern(src / "*.MAK", dst.Path(), 0, meter, box), kCopyNoFile);
    EXPECT_EQ(CopyPattern(src / "fehlt/*.GEO", dst.Path(), 0, meter, box), kSearchPathMissing);
    EXPECT_EQ(CopyPattern(src / "notiz.txt", "", 0, meter, box), kCopyNoFile);
    EXPECT_EQ(CopyPattern(src / "notiz.txt", dst / "fehlt/", 0, meter, box), kCopyNoFile);
}

TEST(CopyPattern, BrokenCompressedSourceLeavesTheOldTarget) {
    TTempDir src, dst;
    const std::string packed = LzCompress(std::string(5000, 'x'));
    // Three bytes are cut from the end, so the error shows only after expansion has begun. Mode 1
    // would replace the target, which makes the surviving "alt" and the single directory entry the
    // proof that a failed copy leaves no trace.
    WriteFile(src / "ORTHEX.HLP", packed.substr(0, packed.size() - 3));
    WriteFile(dst / "ORTHEX.HLP", "alt");
    TFakeMeter meter;
    TScriptedBox box;
    EXPECT_EQ(CopyPattern(src / "ORTHEX.HLP", dst.Path(), 1, meter, box), LZERROR_READ);
    EXPECT_EQ(ReadFile(dst / "ORTHEX.HLP"), "alt");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dst.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(CopyPattern, CancelDuringALargeFileFinishesThatFile) {
    TTempDir src, dst;
    const std::string big(3 * 1024 * 1024, 'g');
    WriteFile(src / "A.DAT", big);
    WriteFile(src / "B.DAT", "b");
    TFakeMeter meter;
    // The click arrives while A.DAT is being copied.
    meter.onPump = [](TFakeMeter& m) {
        // Cancel is set at the third pump, and only if a path has been reported by then. It stays
        // set, so the copy sees it once A.DAT is finished and never starts B.DAT.
        if (!m.paths.empty() && m.pumps == 3) {
            m.cancel = true;
        }
    };
    TScriptedBox box;
    EXPECT_EQ(CopyPattern(src / "*.DAT", dst.Path(), 0, meter, box), kCopyCancelled);
    EXPECT_EQ(ReadFile(dst / "A.DAT"), big);
    EXPECT_FALSE(std::filesystem::exists(dst / "B.DAT"));
    EXPECT_EQ(meter.advanced, long(big.size()));
}

TEST(DosDate, FormatsDayAndHourWithLeadingBlanks) {
    // Packs a DOS stamp with the date in the upper word and the time in the lower. For 5 March
    // 1998 the date is 18 << 9 | 3 << 5 | 5 = 9317, and 9:05 gives 9 << 11 | 5 << 5 = 18592; the
    // seconds stay zero.
    const auto stamp = [](int y, int mo, int d, int h, int mi) {
        return std::uint32_t((y - 1980) << 9 | mo << 5 | d) << 16 |
               std::uint32_t(h << 11 | mi << 5);
    };
    EXPECT_EQ(FormatDosDate(stamp(1998, 3, 5, 9, 5)), " 5.03.1998 ,   9.05 ");
    EXPECT_EQ(FormatDosDate(stamp(2024, 11, 30, 23, 59)), "30.11.2024 ,  23.59 ");

    TTempDir dir;
    WriteFile(dir / "x", "");
    SetLocalTime(dir / "x", 1998, 3, 5, 9, 5);
    EXPECT_EQ(FormatDosDate(FileDosStamp(dir / "x")), " 5.03.1998 ,   9.05 ");
    // A missing file gives 0 instead of an error.
    EXPECT_EQ(FileDosStamp(dir / "fehlt"), 0u);
}

TEST(CopyMeterState, FractionAndPercentage) {
    struct Case {
        long total;
        std::vector<long> steps;
        double fraction;
        const char* percent;
        int doneRight;  // of a bar from 10 with width 200
    };
    // Text and bar round to the nearest unit: 0.333 × 200 = 66.6 becomes 67, so the bar ends at
    // 77. At 0.995 the text already says 100% while the bar, at 10 + 199 = 209, is still one pixel
    // short. A total of 0 counts as finished, which avoids a division by zero.
    const Case cases[] = {
        {1000, {}, 0.0, "  0%", 10},
        {1000, {250}, 0.25, " 25%", 60},
        {1000, {333}, 0.333, " 33%", 77},
        {1000, {995}, 0.995, "100%", 209},
        // "PlattenBedarf" below the real total: the bar stops at 100 % and stays there.
        {1000, {800, 800, 800}, 1.0, "100%", 210},
        {0, {5}, 1.0, "100%", 210},
    };
    for (const Case& c : cases) {
        TCopyMeterState s(c.total);
        for (long n : c.steps) {
            s.Advance(n);
        }
        EXPECT_DOUBLE_EQ(s.Fraction(), c.fraction) << c.total;
        EXPECT_EQ(s.PercentText(), c.percent) << c.total;
        EXPECT_EQ(s.DoneRight(10, 200), c.doneRight) << c.total;
    }
}

}  // namespace

/*
 * Checks loading and saving of the display settings in the sections USER and STANDARD of the
 * settings file. Tables run each key through good, missing, unreadable and out-of-range values on
 * loading, and through rounding and alignment on saving. Other tests compare the complete file,
 * load what was just saved, make a write fail halfway and repeat the number formats under a German
 * locale. Values cross between two forms on the way: the angle tolerance is kept in radians but
 * written in degrees, and the draw mode is written as a flag.
 */
#include "settings/settings_file.h"

#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <optional>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/number_text.h"
#include "settings/display_settings.h"
#include "settings/fixed_number.h"
#include "settings/parse_decimal.h"
#include "settings_fixture.h"
#include "support/german_locale.h"
#include "terms/numeric.h"

namespace {

// This is pi / 180, the factor between the degrees in the file and the radians in the settings.
constexpr double radPerDeg = 0.017453292519943295;

// Every member away from its default, so that a key that is not read shows.
TDisplaySettings Scrambled() {
    TDisplaySettings s;
    s.angleOrientation = false;
    s.autoDeleteLoci = false;
    s.zoomFactor = 9;
    s.pointSize = 99;
    s.catchRange = 99;
    s.angleArcRadius = 99;
    s.angleTolerance = 9;
    s.locusPointSpacing = 99;
    s.printScale = 9;
    s.printMargin = 9;
    // The load cases expect only 0 or 2 here, so a 1 that is left over shows that the key was
    // ignored.
    s.drawMode = 1;
    s.coordSystemVisible = true;
    s.coordGridSpacing = 9;
    s.profileNumber = 9;
    s.internalClipping = true;
    return s;
}

// The value of key exactly as the file holds it, blanks included.
std::optional<std::string> RawValue(const std::string& bytes, const std::string& key) {
    // The line break in front ties the match to the start of a line, so a key that merely ends in
    // the same letters isn't found. A key on the very first line would be missed, but there the
    // section header stands.
    const std::size_t at = bytes.find("\r\n" + key + "=");
    if (at == std::string::npos) {
        return std::nullopt;
    }
    // The 3 covers the two characters of the line break and the "=".
    const std::size_t start = at + key.size() + 3;
    return bytes.substr(start, bytes.find("\r\n", start) - start);
}

using TGet = std::function<double(const TDisplaySettings&)>;

}  // namespace

class SettingsFile : public SettingsDir {};

TEST_F(SettingsFile, ReadsEveryKeyWithGoodMissingAndBadValues) {
    // Each getter returns a double, so that flags, whole numbers and reals fit into one table.
    const TGet orientation = [](auto& s) { return s.angleOrientation; };
    const TGet loci = [](auto& s) { return s.autoDeleteLoci; };
    const TGet zoom = [](auto& s) { return s.zoomFactor; };
    const TGet pointSize = [](auto& s) { return s.pointSize; };
    const TGet catchRange = [](auto& s) { return s.catchRange; };
    const TGet arc = [](auto& s) { return s.angleArcRadius; };
    const TGet tolerance = [](auto& s) { return s.angleTolerance; };
    const TGet spacing = [](auto& s) { return s.locusPointSpacing; };
    const TGet scale = [](auto& s) { return s.printScale; };
    const TGet margin = [](auto& s) { return s.printMargin; };
    const TGet drawMode = [](auto& s) { return s.drawMode; };
    const TGet visible = [](auto& s) { return s.coordSystemVisible; };
    const TGet grid = [](auto& s) { return s.coordGridSpacing; };
    const TGet profile = [](auto& s) { return s.profileNumber; };
    const TGet clipping = [](auto& s) { return s.internalClipping; };
    // Flags are true only for "1"; "2" and "ja" both give false. Unreadable text differs by type:
    // a real takes its default, so "abc" gives the zoom factor 1.5, while the whole number of the
    // point size counts as 0 and is raised to its lower bound 1. Only the missing key gives the
    // default 4. The arc radius is read as a whole number, so "7.5" gives 7.
    const struct {
        std::string key;                   // as the file holds it
        std::optional<std::string> value;  // none: the key is missing
        TGet get;
        double expected;
    } cases[] = {
        {"Winkelorientierung", "1", orientation, 1},
        {"Winkelorientierung", "0", orientation, 0},
        {"Winkelorientierung", "2", orientation, 0},
        {"Winkelorientierung", "ja", orientation, 0},
        {"Winkelorientierung", {}, orientation, 1},
        {"Ortslinien_l\xF6schen", "0", loci, 0},
        {"ORTSLINIEN_L\xF6SCHEN", "1", loci, 1},
        {"Ortslinien_l\xF6schen", {}, loci, 1},
        {"ZoomFaktor", "2,5", zoom, 2.5},
        {"Zoomfaktor", "     1.250", zoom, 1.25},
        {"ZoomFaktor", "abc", zoom, 1.5},
        {"ZoomFaktor", "2.5x", zoom, 1.5},
        {"ZoomFaktor", "", zoom, 1.5},
        {"ZoomFaktor", {}, zoom, 1.5},
        {"Punktgr\xF6\xDF"
         "e",
         "7", pointSize, 7},
        {"Punktgr\xF6\xDF"
         "e",
         "abc", pointSize, 1},
        {"Punktgr\xF6\xDF"
         "e",
         "70000", pointSize, 10},
        {"Punktgr\xF6\xDF"
         "e",
         {},
         pointSize,
         4},
        {"Fangbereich", "9", catchRange, 9},
        {"Fangbereich", {}, catchRange, 5},
        {"Winkelbogenradius", "45", arc, 45},
        {"Winkelbogenradius", "7.5", arc, 7},
        {"Winkelbogenradius", {}, arc, 30},
        {"Winkelgenauigkeit", "1", tolerance, radPerDeg},
        {"Winkelgenauigkeit", "0,25", tolerance, 0.25 * radPerDeg},
        {"Winkelgenauigkeit", "x", tolerance, 0.5 * radPerDeg},
        {"Winkelgenauigkeit", {}, tolerance, 0.5 * radPerDeg},
        {"OL_Punktabstand", "12.5", spacing, 12.5},
        {"OL_Punktabstand", "-", spacing, 5},
        {"OL_Punktabstand", {}, spacing, 5},
        {"DruckerSkalierung", "0,75", scale, 0.75},
        {"DruckerSkalierung", {}, scale, 1},
        {"DruckerRandbreite", "3", margin, 3},
        {"DruckerRandbreite", "1e400", margin, 0},
        {"DruckerRandbreite", {}, margin, 0},
        {"Ausl\xF6schungen_vermeiden", "1", drawMode, 2},
        {"Ausl\xF6schungen_vermeiden", "0", drawMode, 0},
        {"Ausl\xF6schungen_vermeiden", "5", drawMode, 0},
        {"Ausl\xF6schungen_vermeiden", {}, drawMode, 2},
        {"Koordsystem_sichtbar", "1", visible, 1},
        {"Koordsystem_sichtbar", {}, visible, 0},
        {"Koordsystem_Typ", "5", grid, 5},
        {"Koordsystem_Typ", {}, grid, 1},
        {"Profilnummer", "  3", profile, 3},
        {"Profilnummer", {}, profile, 0},
        {"Internes_Clipping", "1", clipping, 1},
        {"Internes_Clipping", "2", clipping, 0},
        {"Internes_Clipping", {}, clipping, 0},
        // Values the dialogs would refuse come to the nearest bound; NaN and infinities, which
        // have none, take the default.
        {"ZoomFaktor", "0,5", zoom, 1},
        {"ZoomFaktor", "11", zoom, 10},
        {"ZoomFaktor", "-1e300", zoom, 1},
        {"ZoomFaktor", "1e400", zoom, 1.5},
        {"ZoomFaktor", "nan", zoom, 1.5},
        {"Punktgr\xF6\xDF"
         "e",
         "-32768", pointSize, 1},
        {"Punktgr\xF6\xDF"
         "e",
         "99999999999", pointSize, 10},
        {"Fangbereich", "0", catchRange, 1},
        {"Fangbereich", "11", catchRange, 10},
        {"Fangbereich", "-99999999999", catchRange, 1},
        {"Winkelbogenradius", "4", arc, 5},
        {"Winkelbogenradius", "51", arc, 50},
        {"Winkelbogenradius", "-99999999999", arc, 5},
        {"Winkelgenauigkeit", "0", tolerance, 0.00001 * radPerDeg},
        {"Winkelgenauigkeit", "11", tolerance, 10 * radPerDeg},
        {"Winkelgenauigkeit", "-1e300", tolerance, 0.00001 * radPerDeg},
        {"Winkelgenauigkeit", "1e400", tolerance, 0.5 * radPerDeg},
        {"Winkelgenauigkeit", "nan", tolerance, 0.5 * radPerDeg},
        {"OL_Punktabstand", "0", spacing, 1},
        {"OL_Punktabstand", "21", spacing, 20},
        {"OL_Punktabstand", "-1e400", spacing, 5},
        {"OL_Punktabstand", "nan", spacing, 5},
        {"DruckerSkalierung", "0", scale, 0.05},
        {"DruckerSkalierung", "11", scale, 10},
        {"DruckerSkalierung", "1e400", scale, 1},
        {"DruckerSkalierung", "nan", scale, 1},
        {"DruckerRandbreite", "-1", margin, 0},
        {"DruckerRandbreite", "51", margin, 50},
        {"DruckerRandbreite", "1e300", margin, 50},
        {"DruckerRandbreite", "nan", margin, 0},
        {"Koordsystem_Typ", "0", grid, 0},
        {"Koordsystem_Typ", "3", grid, 1},
        {"Koordsystem_Typ", "-1", grid, 1},
        {"Koordsystem_Typ", "99999999999", grid, 1},
        {"Profilnummer", "-3", profile, 0},
        {"Profilnummer", "99999999999", profile, 32767},
    };
    for (const auto& c : cases) {
        // The same key in STANDARD must not be read for USER.
        std::string file = "[STANDARD]\r\n" + c.key + "=4711\r\n[USER]\r\nAndere=1\r\n";
        // Without a value the key is left out altogether, which is not the same as a key with an
        // empty value.
        if (c.value) {
            file += c.key + "=" + *c.value + "\r\n";
        }
        PutIni(file);
        // Loading must set a missing key to its default and not keep what the member held, which
        // only a start away from the defaults can show.
        TDisplaySettings s = Scrambled();
        EXPECT_TRUE(LoadSettings(ini_, "User", s));
        EXPECT_DOUBLE_EQ(c.get(s), c.expected) << c.key << "=" << c.value.value_or("(missing)");
    }
}

TEST_F(SettingsFile, AnyOtherSectionNameMeansStandard) {
    PutIni("[STANDARD]\r\nFangbereich=8\r\n[X]\r\nFangbereich=3\r\n");
    TDisplaySettings s;
    // The section X exists and holds a 3, yet the 8 from STANDARD is read: the name passed in
    // isn't looked up in the file.
    LoadSettings(ini_, "X", s);
    EXPECT_EQ(s.catchRange, 8);
    EXPECT_EQ(SettingsSection("uSeR"), "USER");
    EXPECT_EQ(SettingsSection(""), "STANDARD");
}

TEST_F(SettingsFile, WritesEveryKeyInOrderWithItsWidth) {
    // The section name is written in capitals whatever the caller passes. Flags take one
    // character, the grid type, profile number and print placement three, and the other numbers
    // ten. The tolerance appears as 0.500 degrees, and draw mode 2 as the flag 1.
    ASSERT_TRUE(SaveSettings(ini_, "user", TDisplaySettings{}));
    EXPECT_EQ(IniBytes(),
              "[USER]\r\n"
              "Winkelorientierung=1\r\n"
              "Ortslinien_l\xF6schen=1\r\n"
              "Ausl\xF6schungen_vermeiden=1\r\n"
              "Internes_Clipping=0\r\n"
              "Zoomfaktor=     1.500\r\n"
              "Punktgr\xF6\xDF"
              "e=         4\r\n"
              "Fangbereich=         5\r\n"
              "Winkelbogenradius=        30\r\n"
              "Winkelgenauigkeit=     0.500\r\n"
              "OL_Punktabstand=         5\r\n"
              "DruckerSkalierung=     1.000\r\n"
              "DruckerRandbreite=         0\r\n"
              "Koordsystem_sichtbar=0\r\n"
              "Koordsystem_Typ=  1\r\n"
              "Profilnummer=  0\r\n"
              "Druckeinpassung=  0\r\n"
              "Beschreibung_drucken=0\r\n");
}

TEST_F(SettingsFile, WrittenFormsRoundAndAlign) {
    // Each case changes one member of fresh defaults. The width is a minimum here too: 12345678.9
    // needs twelve characters with its three decimals and isn't cut. The margin -0.2 rounds to a
    // zero without a sign, and 2.0006 becomes 2.001.
    const struct {
        std::function<void(TDisplaySettings&)> set;
        std::string key;
        std::string written;
    } cases[] = {
        {[](auto& s) { s.angleArcRadius = 7.5; }, "Winkelbogenradius", "         8"},
        // Halves go away from zero, not to the even neighbour.
        {[](auto& s) { s.angleArcRadius = 8.5; }, "Winkelbogenradius", "         9"},
        {[](auto& s) { s.locusPointSpacing = 2.4; }, "OL_Punktabstand", "         2"},
        {[](auto& s) { s.printMargin = -0.2; }, "DruckerRandbreite", "         0"},
        {[](auto& s) { s.zoomFactor = 2.0006; }, "Zoomfaktor", "     2.001"},
        {[](auto& s) { s.zoomFactor = 12345678.9; }, "Zoomfaktor", "12345678.900"},
        {[](auto& s) { s.angleTolerance = 2 * radPerDeg; }, "Winkelgenauigkeit", "     2.000"},
        {[](auto& s) { s.printScale = 0.75; }, "DruckerSkalierung", "     0.750"},
        {[](auto& s) { s.pointSize = -3; },
         "Punktgr\xF6\xDF"
         "e",
         "        -3"},
        {[](auto& s) { s.drawMode = 0; }, "Ausl\xF6schungen_vermeiden", "0"},
        // The temporary mode of a rubber band is not opaque drawing.
        {[](auto& s) { s.drawMode = 1; }, "Ausl\xF6schungen_vermeiden", "0"},
        {[](auto& s) { s.angleOrientation = false; }, "Winkelorientierung", "0"},
        {[](auto& s) { s.coordSystemVisible = true; }, "Koordsystem_sichtbar", "1"},
        {[](auto& s) { s.coordGridSpacing = 5; }, "Koordsystem_Typ", "  5"},
        {[](auto& s) { s.profileNumber = 12; }, "Profilnummer", " 12"},
        {[](auto& s) { s.printPlacement = 2; }, "Druckeinpassung", "  2"},
        {[](auto& s) { s.printDescription = true; }, "Beschreibung_drucken", "1"},
    };
    for (const auto& c : cases) {
        TDisplaySettings s;
        c.set(s);
        // The same file is written again for each case, so saving must replace the value of a key
        // already there. RawValue finds the first match and would otherwise return the text of an
        // earlier case.
        ASSERT_TRUE(SaveSettings(ini_, "STANDARD", s));
        EXPECT_EQ(RawValue(IniBytes(), c.key), c.written) << c.key;
    }
}

TEST_F(SettingsFile, ARoundedValueIsWhatTheNextLoadReads) {
    TDisplaySettings s;
    s.angleArcRadius = 7.5;
    s.angleTolerance = 0.25 * radPerDeg;
    ASSERT_TRUE(SaveSettings(ini_, "USER", s));
    TDisplaySettings back = Scrambled();
    LoadSettings(ini_, "USER", back);
    // Saving rounds 7.5 up to "8", which is then read back. The fraction is lost for good after
    // one save.
    EXPECT_EQ(back.angleArcRadius, 8);
    // The conversion to degrees and back may cost the last digits, so a tiny difference is
    // allowed. The 0.25 itself survives the three decimals.
    EXPECT_NEAR(back.angleTolerance, 0.25 * radPerDeg, 1e-15);
    EXPECT_EQ(back.drawMode, 2);
}

TEST_F(SettingsFile, AFailedWriteStopsWithTheEarlierKeysWritten) {
    ASSERT_TRUE(SaveSettings(ini_, "USER", TDisplaySettings{}));
    // A complete save gives the reference text; the file is then removed so that the limited save
    // starts from nothing.
    const std::string complete = IniBytes();
    std::filesystem::remove(ini_);
    // The file may grow to the header and four keys, not to the fifth.
    std::size_t fourKeys = 0;
    for (int line = 0; line < 5; ++line) {
        // Each pass moves behind the next line break. After five passes, one for the header and
        // four for the keys, fourKeys is the length of that part in bytes.
        fourKeys = complete.find("\r\n", fourKeys) + 2;
    }

    // The limit applies to the whole process, so the old value is kept in order to put it back
    // afterwards.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // A write beyond the limit raises SIGXFSZ, which by default ends the process. When the signal
    // is ignored, the write fails with an error that SaveSettings can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Three bytes more than the four keys need are too few for the fifth line. Only the soft limit
    // is lowered, because a process without privileges can't raise its hard limit again.
    small.rlim_cur = fourKeys + 3;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked later, so that the limit and the signal handler are restored
    // before an expectation can fail and print its report.
    const bool written = SaveSettings(ini_, "USER", TDisplaySettings{});
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    // The file ends exactly after the fourth key: no piece of the fifth line stays behind,
    // although three bytes of it would have fitted.
    EXPECT_EQ(IniBytes(), complete.substr(0, fourKeys));
}

namespace {

// The settings file, and every number the program formats, keep the point in a German session.
class GermanSession : public GermanLocale {};

TEST_F(GermanSession, NumbersAreWrittenAndReadWithAPoint) {
    // The text is filled up with blanks to the width 5; the width 0 below adds none.
    EXPECT_EQ(FixedText(-3.6, 5, 1), " -3.6");
    EXPECT_EQ(FixedText(2.0 / 3, 0, 4), "0.6667");
    EXPECT_EQ(FixedNumber(1.5, 10, 3), "     1.500");
    EXPECT_EQ(FormatNumber(2.5), "2.5");
    EXPECT_EQ(ParseDecimal("2.25"), 2.25);

    // This fixture builds on GermanLocale and not on SettingsDir, so the test makes its own path.
    // The process number keeps test processes that run at the same time apart.
    const std::string ini = (std::filesystem::temp_directory_path() /
                             ("orthex_german_" + std::to_string(::getpid()) + ".ini"))
                                .string();
    ASSERT_TRUE(SaveSettings(ini, "USER", TDisplaySettings{}));
    std::ifstream in(ini, std::ios::binary);
    // The contents are read into memory first, so the file can be removed before the checks and
    // doesn't stay behind when one of them fails.
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::filesystem::remove(ini);
    EXPECT_NE(bytes.find("Zoomfaktor=     1.500\r\n"), std::string::npos) << bytes;
    // None of the keys or values contains a comma of its own, so a single one anywhere would come
    // from the locale.
    EXPECT_EQ(bytes.find(','), std::string::npos) << bytes;
}

}  // namespace

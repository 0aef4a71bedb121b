/*
 * Checks the way of the display options from the settings into the text boxes of a form and back.
 * OptionsForm formats the values, StoreOptions reads the boxes in order and stops at the first one
 * it refuses, and SaveUserOptions also writes the settings file and reports the outcome. Both
 * storing functions return 0 or the control number of the refused box. Messages go to a
 * TQueuedBox, whose record the tests compare.
 */
#include "settings/options_form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "platform/messagebox.h"
#include "settings/display_settings.h"
#include "settings/fixed_number.h"
#include "settings_fixture.h"

namespace {

const char notRecognised[] = "Ein Wert wurde nicht korrekt erkannt !";
const char outOfRange[] = "Ein Wert liegt außerhalb des erlaubten Bereichs !";

TEST(FixedNumbers, RightAlignedWithHalvesAwayFromZero) {
    EXPECT_EQ(FixedNumber(1.5, 10, 3), "     1.500");
    EXPECT_EQ(FixedNumber(7.5, 10, 0), "         8");
    // A small negative value that rounds to zero loses its sign.
    EXPECT_EQ(FixedNumber(-0.4, 10, 0), "         0");
    // The width is a minimum: eleven digits are written in full although only ten places were
    // asked for.
    EXPECT_EQ(FixedNumber(12345678901.0, 10, 0), "12345678901");
    EXPECT_EQ(FixedInteger(4, 10), "         4");
    EXPECT_EQ(FixedInteger(1, 3), "  1");
}

TEST(OptionsFormOf, ShowsEachBoxInItsFormat) {
    TDisplaySettings s;
    s.angleArcRadius = 7.5;
    s.drawMode = 0;
    s.autoDeleteLoci = false;
    const TOptionsForm form = OptionsForm(s);
    // The boxes hold zoom factor, point size, catch range, arc radius, angle tolerance and locus
    // point spacing. The radius 7.5 is shown as 8, and the tolerance appears in degrees although
    // the settings keep it in radians.
    const std::array<std::string, optionBoxCount> shown = {
        "     1.500", "         4", "         5", "         8", "     0.500", "         5"};
    EXPECT_EQ(form.boxes, shown);
    EXPECT_TRUE(form.angleOrientation);
    EXPECT_FALSE(form.autoDeleteLoci);
    EXPECT_FALSE(form.noErasures);
    s.drawMode = 2;
    EXPECT_TRUE(OptionsForm(s).noErasures);
    s.drawMode = 1;  // the rubber-band state is no opaque drawing
    EXPECT_FALSE(OptionsForm(s).noErasures);
}

TEST(StoringOptions, EachBoxHasItsRangeAndConversion) {
    struct Case {
        int control;
        const char* text;
        int refused;
        const char* message;
        // After a refusal this is the default, since each case starts from fresh settings.
        double stored;  // the member after storing, as a real
    };
    // The bounds themselves are accepted, as " 10" for 401 and "50" for 404 show. Point size and
    // catch range are rounded to whole numbers, so "4.6" gives 5, while the arc radius keeps its
    // 7.5. The tolerance is converted from degrees: "0.5" becomes 0.5 * pi / 180 = pi / 360.
    const Case cases[] = {
        {401, "0", 401, outOfRange, 1.5},
        {401, "3,5", 0, nullptr, 3.5},
        {401, " 10", 0, nullptr, 10},
        {401, "10.001", 401, outOfRange, 1.5},
        {401, "", 401, notRecognised, 1.5},
        {402, "abc", 402, notRecognised, 4},
        {402, "4.6", 0, nullptr, 5},
        {402, "1,4", 0, nullptr, 1},
        {403, "0.99", 403, outOfRange, 5},
        {403, "9.5", 0, nullptr, 10},
        {404, "7.5", 0, nullptr, 7.5},
        {404, "4.9", 404, outOfRange, 30},
        {404, "50", 0, nullptr, 50},
        {405, "0.5", 0, nullptr, std::numbers::pi / 360},
        {405, "0.00001", 0, nullptr, 0.00001 * std::numbers::pi / 180},
        {405, "0", 405, outOfRange, 0.5 * std::numbers::pi / 180},
        {405, "10,5", 405, outOfRange, 0.5 * std::numbers::pi / 180},
        {406, "20", 0, nullptr, 20},
        {406, "2e1", 0, nullptr, 20},
        {406, "21", 406, outOfRange, 5},
        {406, "5 cm", 406, notRecognised, 5},
    };
    // Returns integer and real members alike as double, so that one table can serve all six boxes.
    const auto member = [](const TDisplaySettings& s, int control) -> double {
        switch (control) {
            case 401:
                return s.zoomFactor;
            case 402:
                return s.pointSize;
            case 403:
                return s.catchRange;
            case 404:
                return s.angleArcRadius;
            case 405:
                return s.angleTolerance;
            default:
                return s.locusPointSpacing;
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.control) + " " + c.text);
        TDisplaySettings s;
        TOptionsForm form = OptionsForm(s);
        // Controls 401 to 406 belong to the boxes 0 to 5. The other five keep the text of the
        // defaults, which is accepted, so only the box under test can cause a refusal.
        form.boxes[static_cast<std::size_t>(c.control - 401)] = c.text;
        TQueuedBox box;
        EXPECT_EQ(StoreOptions(form, s, box), c.refused);
        EXPECT_DOUBLE_EQ(member(s, c.control), c.stored);
        ASSERT_EQ(box.shown.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(box.shown[0].text, c.message);
            EXPECT_EQ(box.shown[0].caption, "Achtung !");
            EXPECT_EQ(box.shown[0].type, MB_OK | MB_ICONSTOP);
        }
    }
}

TEST(StoringOptions, BoxesBeforeARefusedOneStayStoredAndNothingAfterIt) {
    TDisplaySettings s;
    TOptionsForm form = OptionsForm(s);
    form.boxes[0] = "2";
    form.boxes[1] = "6";
    form.boxes[2] = "x";
    form.boxes[3] = "40";
    form.angleOrientation = false;
    form.noErasures = false;
    TQueuedBox box;
    EXPECT_EQ(StoreOptions(form, s, box), 403);
    EXPECT_EQ(s.zoomFactor, 2);
    EXPECT_EQ(s.pointSize, 6);
    EXPECT_EQ(s.catchRange, 5);
    EXPECT_EQ(s.angleArcRadius, 30);
    // The check boxes are stored only after all the text boxes were accepted, so the refusal in
    // 403 leaves them unchanged too.
    EXPECT_TRUE(s.angleOrientation);
    EXPECT_EQ(s.drawMode, 2);

    form.boxes[2] = "3";
    EXPECT_EQ(StoreOptions(form, s, box), 0);
    EXPECT_EQ(s.angleArcRadius, 40);
    EXPECT_FALSE(s.angleOrientation);
    EXPECT_TRUE(s.autoDeleteLoci);
    // Clearing noErasures turns draw mode 2 into 0.
    EXPECT_EQ(s.drawMode, 0);
}

using SavingOptions = SettingsDir;

TEST_F(SavingOptions, SaveButtonStoresAndWritesUser) {
    PutIni("[STANDARD]\r\nZoomfaktor=3\r\n");
    TDisplaySettings s;
    TOptionsForm form = OptionsForm(s);
    form.boxes[0] = "2,25";
    TQueuedBox box;
    EXPECT_EQ(SaveUserOptions(form, ini_, s, box), 0);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, "Die aktuellen Einstellungen wurden erfolgreich gespeichert.");
    EXPECT_EQ(box.shown[0].caption, "Okay");
    EXPECT_EQ(box.shown[0].type, MB_OK | MB_ICONSTOP);
    const std::string bytes = IniBytes();
    EXPECT_NE(bytes.find("[USER]"), std::string::npos);
    // The comma typed in the box is read as a decimal point, and the file gets a point, three
    // decimals and a width of ten.
    EXPECT_NE(bytes.find("Zoomfaktor=     2.250"), std::string::npos);
    EXPECT_NE(bytes.find("Zoomfaktor=3"), std::string::npos);  // STANDARD untouched
}

TEST_F(SavingOptions, ARefusedValueOrAFailedWriteIsReportedAsNotSaved) {
    TDisplaySettings s;
    TOptionsForm form = OptionsForm(s);
    form.boxes[4] = "11";
    TQueuedBox box;
    EXPECT_EQ(SaveUserOptions(form, ini_, s, box), 405);
    // Two messages appear in this order: first the reason for the refusal, then the notice that
    // nothing was saved. The file isn't even created.
    ASSERT_EQ(box.shown.size(), 2u);
    EXPECT_EQ(box.shown[0].text, outOfRange);
    EXPECT_EQ(box.shown[1].text, "Die aktuellen Einstellungen konnten nicht gespeichert werden !");
    EXPECT_EQ(box.shown[1].caption, "Datei-Schreibfehler !");
    EXPECT_FALSE(std::filesystem::exists(ini_));

    // A settings file below a plain file cannot be written.
    Put(Path("datei"), "x");
    TQueuedBox failed;
    // The result is 0 because every box was accepted. The failed write shows only in the message,
    // so a caller can't take 0 as proof that the settings are on disk.
    EXPECT_EQ(SaveUserOptions(OptionsForm(s), Path("datei/ORTHEX.INI"), s, failed), 0);
    ASSERT_EQ(failed.shown.size(), 1u);
    EXPECT_EQ(failed.shown[0].caption, "Datei-Schreibfehler !");
}

}  // namespace

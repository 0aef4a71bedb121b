/*
 * Turns display settings into dialog texts and takes them back after checking each number against
 * its range. OptionsForm formats the values, StoreOptions reads them through the table
 * optionBoxes, and SaveUserOptions adds the write to the settings file. The rows of the table, the
 * texts in OptionsForm and the control numbers are linked by position alone, so a box has to be
 * added or moved in all of them together.
 */
#include "settings/options_form.h"

#include <cmath>
#include <cstdint>

#include "platform/messagebox.h"
#include "platform/strings.h"
#include "settings/display_settings.h"
#include "settings/fixed_number.h"
#include "settings/setting_ranges.h"
#include "settings/settings_file.h"
#include "terms/numeric.h"

namespace {

// What happens to a number after its range check: kept, rounded to an integer, or converted to
// radians. The bounds of a Degrees box are therefore in degrees.
enum class TStore { Real, Rounded, Degrees };

// The store kind decides which member pointer is used: integer for Rounded, real for the other
// two. The unused one is null and must not be followed.
struct TOptionBox {
    TSettingRange range;
    TStore store;
    double TDisplaySettings::*real;
    std::int16_t TDisplaySettings::*integer;
};

const TOptionBox optionBoxes[optionBoxCount] = {
    {kZoomFactorRange, TStore::Real, &TDisplaySettings::zoomFactor, {}},
    {kPointSizeRange, TStore::Rounded, {}, &TDisplaySettings::pointSize},
    {kCatchRangeRange, TStore::Rounded, {}, &TDisplaySettings::catchRange},
    {kAngleArcRadiusRange, TStore::Real, &TDisplaySettings::angleArcRadius, {}},
    {kAngleToleranceDegreesRange, TStore::Degrees, &TDisplaySettings::angleTolerance, {}},
    {kLocusPointSpacingRange, TStore::Real, &TDisplaySettings::locusPointSpacing, {}},
};

constexpr int shownWidth = 10;
constexpr int cautionCaption = 528;
constexpr int writeErrorCaption = 449;
const char savedText[] = "Die aktuellen Einstellungen wurden erfolgreich gespeichert.";
const char savedCaption[] = "Okay";
const char notSavedText[] = "Die aktuellen Einstellungen konnten nicht gespeichert werden !";

// The check box knows just these two modes: any drawMode other than 2 shows as unticked and is
// stored back as 0.
constexpr int opaqueDrawing = 2;
constexpr int xorDrawing = 0;

void Store(const TOptionBox& b, double value, TDisplaySettings& s) {
    switch (b.store) {
        case TStore::Real:
            s.*b.real = value;
            break;
        // Halves round away from zero, so a typed 2,5 is stored as 3.
        case TStore::Rounded:
            // The range keeps the value well inside 16 bits.
            s.*b.integer = static_cast<std::int16_t>(std::lround(value));
            break;
        case TStore::Degrees:
            s.*b.real = DegToRad(value);
            break;
    }
}

}  // namespace

TOptionsForm OptionsForm(const TDisplaySettings& s) {
    TOptionsForm form;
    form.boxes = {
        FixedNumber(s.zoomFactor, shownWidth, 3),
        FixedInteger(s.pointSize, shownWidth),
        FixedInteger(s.catchRange, shownWidth),
        FixedNumber(s.angleArcRadius, shownWidth, 0),
        FixedNumber(RadToDeg(s.angleTolerance), shownWidth, 3),
        FixedNumber(s.locusPointSpacing, shownWidth, 0),
    };
    form.angleOrientation = s.angleOrientation;
    form.autoDeleteLoci = s.autoDeleteLoci;
    form.noErasures = s.drawMode == opaqueDrawing;
    return form;
}

int StoreOptions(const TOptionsForm& form, TDisplaySettings& settings, TMessageBox& box) {
    for (int i = 0; i < optionBoxCount; ++i) {
        const TOptionBox& b = optionBoxes[i];
        const std::string& text = form.boxes[static_cast<std::size_t>(i)];
        double value = 0;
        if (const int message = ReadSettingValue(text, b.range, value)) {
            MessageByNumber(box, message, cautionCaption, MB_OK | MB_ICONSTOP);
            // The index gives the control number: a refused catch range, index 2, returns 403.
            return firstOptionBox + i;
        }
        Store(b, value, settings);
    }
    // Reached only when all boxes were accepted, so a refused box leaves the check box settings as
    // they were.
    settings.angleOrientation = form.angleOrientation;
    settings.autoDeleteLoci = form.autoDeleteLoci;
    settings.drawMode = form.noErasures ? opaqueDrawing : xorDrawing;
    return 0;
}

int SaveUserOptions(const TOptionsForm& form, const std::string& iniPath,
                    TDisplaySettings& settings, TMessageBox& box) {
    const int refused = StoreOptions(form, settings, box);
    // A refused box skips the write, and the user sees the failure text after the message from
    // StoreOptions. A failed write shows the same text, yet the result is still 0 because it
    // stands for the boxes alone.
    if (refused == 0 && SaveSettings(iniPath, "USER", settings)) {
        box.Show(savedText, savedCaption, MB_OK | MB_ICONSTOP);
    } else {
        box.Show(notSavedText, LoadText(writeErrorCaption), MB_OK | MB_ICONSTOP);
    }
    return refused;
}

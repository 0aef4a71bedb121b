/*
 * Loads and saves the display settings through one table, keys, whose rows tie a key name to a
 * kind, a format, a member and a range. Load and Written both switch on the kind and have to
 * mirror each other, or a saved value would come back with another meaning. Loading replaces
 * unusable values by defaults or bounds instead of failing, while saving reports a failed write.
 */
#include "settings/settings_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/profile.h"
#include "settings/display_settings.h"
#include "settings/fixed_number.h"
#include "settings/parse_decimal.h"
#include "settings/setting_ranges.h"
#include "terms/numeric.h"

namespace {

// How the number in the file relates to the member. A new kind needs a case in Load and in
// Written.
enum class TKind {
    Bool,       // 1 is true, any other number false
    Int,        // a 16-bit member
    IntAsReal,  // read as an integer, held and written as a rounded real
    Real,
    Degrees,      // degrees in the file, radians in memory
    Opaque,       // the drawing mode: 1 in the file for opaque drawing (2), else 0
    GridSpacing,  // 0, 1, 2 or 5 cm; any other number takes the default
};

// For rows that name no range: the flags, the drawing mode and the grid spacing, whose kinds do
// not consult it.
constexpr TSettingRange kAnyValue{-1e300, 1e300};
// Limits the number to what the member can hold; whether such a profile exists is not checked
// while loading.
constexpr TSettingRange kProfileNumbers{0, 32767};
// True size from the corner, fitted to the page, centred.
constexpr TSettingRange kPrintPlacements{0, 2};

struct TKey {
    const char* name;
    TKind kind;
    // Width and decimals shape the written text only; loading ignores them.
    int width;
    int decimals;
    // One of these three pointers is set in each row and the others are null: flag for Bool,
    // integer for Int, Opaque and GridSpacing, real for IntAsReal, Real and Degrees. A row whose
    // kind and pointer disagree would make Load and Written follow a null pointer.
    bool TDisplaySettings::*flag;
    std::int16_t TDisplaySettings::*integer;
    double TDisplaySettings::*real;
    // What the dialog allows; a value outside is brought to the nearest bound (for Degrees, in
    // degrees).
    TSettingRange range = kAnyValue;
};

// In the order in which they are written. The key names match without case, so "Zoomfaktor"
// also reads the "ZoomFaktor" of older files.
const TKey keys[] = {
    {"Winkelorientierung", TKind::Bool, 0, 0, &TDisplaySettings::angleOrientation, {}, {}},
    {"Ortslinien_löschen", TKind::Bool, 0, 0, &TDisplaySettings::autoDeleteLoci, {}, {}},
    {"Auslöschungen_vermeiden", TKind::Opaque, 0, 0, {}, &TDisplaySettings::drawMode, {}},
    {"Internes_Clipping", TKind::Bool, 0, 0, &TDisplaySettings::internalClipping, {}, {}},
    {"Zoomfaktor", TKind::Real, 10, 3, {}, {}, &TDisplaySettings::zoomFactor, kZoomFactorRange},
    {"Punktgröße", TKind::Int, 10, 0, {}, &TDisplaySettings::pointSize, {}, kPointSizeRange},
    {"Fangbereich", TKind::Int, 10, 0, {}, &TDisplaySettings::catchRange, {}, kCatchRangeRange},
    {"Winkelbogenradius",
     TKind::IntAsReal,
     10,
     0,
     {},
     {},
     &TDisplaySettings::angleArcRadius,
     kAngleArcRadiusRange},
    {"Winkelgenauigkeit",
     TKind::Degrees,
     10,
     3,
     {},
     {},
     &TDisplaySettings::angleTolerance,
     kAngleToleranceDegreesRange},
    {"OL_Punktabstand",
     TKind::Real,
     10,
     0,
     {},
     {},
     &TDisplaySettings::locusPointSpacing,
     kLocusPointSpacingRange},
    {"DruckerSkalierung",
     TKind::Real,
     10,
     3,
     {},
     {},
     &TDisplaySettings::printScale,
     kPrintScaleRange},
    {"DruckerRandbreite",
     TKind::Real,
     10,
     0,
     {},
     {},
     &TDisplaySettings::printMargin,
     kPrintMarginRange},
    {"Koordsystem_sichtbar", TKind::Bool, 0, 0, &TDisplaySettings::coordSystemVisible, {}, {}},
    {"Koordsystem_Typ", TKind::GridSpacing, 3, 0, {}, &TDisplaySettings::coordGridSpacing, {}},
    {"Profilnummer", TKind::Int, 3, 0, {}, &TDisplaySettings::profileNumber, {}, kProfileNumbers},
    {"Druckeinpassung", TKind::Int, 3, 0, {}, &TDisplaySettings::printPlacement, {},
     kPrintPlacements},
    {"Beschreibung_drucken", TKind::Bool, 0, 0, &TDisplaySettings::printDescription, {}, {}},
};

constexpr int opaqueDrawing = 2;
constexpr int xorDrawing = 0;

// Out-of-range numbers are clamped rather than wrapped, so that 70000 does not become 4464.
std::int16_t ToInt16(int n) {
    constexpr int lo = std::numeric_limits<std::int16_t>::min();
    constexpr int hi = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(n < lo ? lo : n > hi ? hi : n);
}

// std::clamp would pass a NaN through, since its comparisons are all false, so a value that is not
// finite takes the default. A finite one moves to the nearest bound: 50 in the range 1 to 10
// becomes 10.
double Bounded(double value, TSettingRange range, double deflt) {
    return std::isfinite(value) ? std::clamp(value, range.low, range.high) : deflt;
}

std::optional<double> ReadReal(const std::string& path, const std::string& section,
                               const char* key) {
    // The fallback "Error!" is no number, so a missing key ends up empty through ParseDecimal,
    // just like unreadable text, and the caller puts in the default.
    const std::string text = GetProfileString(path, section, key, "Error!", 254);
    if (text.empty()) {
        return std::nullopt;
    }
    return ParseDecimal(text);
}

// Sets the one member that the row names. The defaults come from a newly constructed
// TDisplaySettings, so a missing key resets the member and does not keep what s held before.
void Load(const TKey& k, const std::string& path, const std::string& section, TDisplaySettings& s) {
    const TDisplaySettings defaults;
    switch (k.kind) {
        case TKind::Bool:
            s.*k.flag = GetProfileInt(path, section, k.name, defaults.*k.flag ? 1 : 0) == 1;
            break;
        case TKind::Opaque: {
            // The default has to be put into the file's terms first: a default mode of 2 is passed
            // as 1, because the result is compared with 1.
            const int deflt = defaults.*k.integer == opaqueDrawing ? 1 : 0;
            s.*k.integer =
                GetProfileInt(path, section, k.name, deflt) == 1 ? opaqueDrawing : xorDrawing;
            break;
        }
        case TKind::Int: {
            const int n = GetProfileInt(path, section, k.name, defaults.*k.integer);
            // The ranges of the present Int rows lie within 16 bits, so ToInt16 changes nothing
            // for them; it matters for a row left at kAnyValue, where 70000 would become 32767.
            s.*k.integer = ToInt16(static_cast<int>(Bounded(n, k.range, defaults.*k.integer)));
            break;
        }
        case TKind::GridSpacing: {
            const int n = GetProfileInt(path, section, k.name, defaults.*k.integer);
            // Not clamped, because the allowed spacings are separate values: 3 or 4 takes the
            // default, not a neighbour.
            s.*k.integer = (n == 0 || n == 1 || n == 2 || n == 5) ? static_cast<std::int16_t>(n)
                                                                  : defaults.*k.integer;
            break;
        }
        case TKind::IntAsReal:
            // GetProfileInt takes an integer default, so the real one is rounded for the call; the
            // exact default passed to Bounded serves only for a value that is not finite.
            s.*k.real = Bounded(GetProfileInt(path, section, k.name,
                                              static_cast<int>(std::lround(defaults.*k.real))),
                                k.range, defaults.*k.real);
            break;
        case TKind::Real:
            s.*k.real = Bounded(ReadReal(path, section, k.name).value_or(defaults.*k.real), k.range,
                                defaults.*k.real);
            break;
        case TKind::Degrees: {
            const auto degrees = ReadReal(path, section, k.name);
            // The bounds apply before the conversion, as they are in degrees: 20 in the file
            // becomes 10 degrees, about 0.1745 radians. Without a readable number the default is
            // taken directly in radians, with no bounds applied.
            s.*k.real = degrees ? DegToRad(Bounded(*degrees, k.range, RadToDeg(defaults.*k.real)))
                                : defaults.*k.real;
            break;
        }
    }
}

// The counterpart of Load for one row. Members are written as they stand, without a range check,
// so a value out of range is corrected only when it is loaded again.
std::string Written(const TKey& k, const TDisplaySettings& s) {
    switch (k.kind) {
        case TKind::Bool:
            return FixedInteger(s.*k.flag ? 1 : 0, k.width);
        case TKind::Opaque:
            return FixedInteger(s.*k.integer == opaqueDrawing ? 1 : 0, k.width);
        case TKind::Int:
        case TKind::GridSpacing:
            return FixedInteger(s.*k.integer, k.width);
        case TKind::IntAsReal:
        case TKind::Real:
            return FixedNumber(s.*k.real, k.width, k.decimals);
        case TKind::Degrees:
            return FixedNumber(RadToDeg(s.*k.real), k.width, k.decimals);
    }
    // Each TKind returns above; this serves only a kind value outside the enumeration.
    return {};
}

}  // namespace

// Any name other than "USER", in whatever case, means "STANDARD", so a mistyped name reads or
// overwrites the standard section.
std::string SettingsSection(std::string_view name) {
    return UpperCopy(name) == "USER" ? "USER" : "STANDARD";
}

bool LoadSettings(const std::string& iniPath, std::string_view section,
                  TDisplaySettings& settings) {
    const std::string name = SettingsSection(section);
    for (const TKey& k : keys) {
        Load(k, iniPath, name, settings);
    }
    // There is no failure to report, since each key falls back on its own.
    return true;
}

bool SaveSettings(const std::string& iniPath, std::string_view section,
                  const TDisplaySettings& settings) {
    const std::string name = SettingsSection(section);
    for (const TKey& k : keys) {
        // Stops at the first failure without undoing anything: the keys before it already hold the
        // new values, those after it still the old ones.
        if (!WriteProfileString(iniPath, name, k.name, Written(k, settings))) {
            return false;
        }
    }
    return true;
}

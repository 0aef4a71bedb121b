#include "settings/settings_file.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/profile.h"
#include "settings/display_settings.h"
#include "settings/fixed_number.h"
#include "settings/parse_decimal.h"
#include "terms/numeric.h"

namespace {

enum class TKind {
    Bool,       // 1 is true, any other number false
    Int,        // a 16-bit member
    IntAsReal,  // read as an integer, held and written as a rounded real
    Real,
    Degrees,  // degrees in the file, radians in memory
    Opaque,   // the drawing mode: 1 in the file for opaque drawing (2), else 0
};

struct TKey {
    const char* name;
    TKind kind;
    int width;
    int decimals;
    bool TDisplaySettings::*flag;
    std::int16_t TDisplaySettings::*integer;
    double TDisplaySettings::*real;
};

// In the order in which they are written. The key names match without case, so "Zoomfaktor"
// also reads the "ZoomFaktor" of older files.
const TKey keys[] = {
    {"Winkelorientierung", TKind::Bool, 0, 0, &TDisplaySettings::angleOrientation, {}, {}},
    {"Ortslinien_löschen", TKind::Bool, 0, 0, &TDisplaySettings::autoDeleteLoci, {}, {}},
    {"Auslöschungen_vermeiden", TKind::Opaque, 0, 0, {}, &TDisplaySettings::drawMode, {}},
    {"Internes_Clipping", TKind::Bool, 0, 0, &TDisplaySettings::internalClipping, {}, {}},
    {"Zoomfaktor", TKind::Real, 10, 3, {}, {}, &TDisplaySettings::zoomFactor},
    {"Punktgröße", TKind::Int, 10, 0, {}, &TDisplaySettings::pointSize, {}},
    {"Fangbereich", TKind::Int, 10, 0, {}, &TDisplaySettings::catchRange, {}},
    {"Winkelbogenradius", TKind::IntAsReal, 10, 0, {}, {}, &TDisplaySettings::angleArcRadius},
    {"Winkelgenauigkeit", TKind::Degrees, 10, 3, {}, {}, &TDisplaySettings::angleTolerance},
    {"OL_Punktabstand", TKind::Real, 10, 0, {}, {}, &TDisplaySettings::locusPointSpacing},
    {"DruckerSkalierung", TKind::Real, 10, 3, {}, {}, &TDisplaySettings::printScale},
    {"DruckerRandbreite", TKind::Real, 10, 0, {}, {}, &TDisplaySettings::printMargin},
    {"Koordsystem_sichtbar", TKind::Bool, 0, 0, &TDisplaySettings::coordSystemVisible, {}, {}},
    {"Koordsystem_Typ", TKind::Int, 3, 0, {}, &TDisplaySettings::coordGridSpacing, {}},
    {"Profilnummer", TKind::Int, 3, 0, {}, &TDisplaySettings::profileNumber, {}},
    {"Druckeinpassung", TKind::Int, 3, 0, {}, &TDisplaySettings::printPlacement, {}},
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

std::optional<double> ReadReal(const std::string& path, const std::string& section,
                               const char* key) {
    const std::string text = GetProfileString(path, section, key, "Error!", 254);
    if (text.empty()) {
        return std::nullopt;
    }
    return ParseDecimal(text);
}

void Load(const TKey& k, const std::string& path, const std::string& section, TDisplaySettings& s) {
    const TDisplaySettings defaults;
    switch (k.kind) {
        case TKind::Bool:
            s.*k.flag = GetProfileInt(path, section, k.name, defaults.*k.flag ? 1 : 0) == 1;
            break;
        case TKind::Opaque: {
            const int deflt = defaults.*k.integer == opaqueDrawing ? 1 : 0;
            s.*k.integer =
                GetProfileInt(path, section, k.name, deflt) == 1 ? opaqueDrawing : xorDrawing;
            break;
        }
        case TKind::Int:
            s.*k.integer = ToInt16(GetProfileInt(path, section, k.name, defaults.*k.integer));
            break;
        case TKind::IntAsReal:
            s.*k.real = GetProfileInt(path, section, k.name,
                                      static_cast<int>(std::lround(defaults.*k.real)));
            break;
        case TKind::Real:
            s.*k.real = ReadReal(path, section, k.name).value_or(defaults.*k.real);
            break;
        case TKind::Degrees: {
            const auto degrees = ReadReal(path, section, k.name);
            s.*k.real = degrees ? DegToRad(*degrees) : defaults.*k.real;
            break;
        }
    }
}

std::string Written(const TKey& k, const TDisplaySettings& s) {
    switch (k.kind) {
        case TKind::Bool:
            return FixedInteger(s.*k.flag ? 1 : 0, k.width);
        case TKind::Opaque:
            return FixedInteger(s.*k.integer == opaqueDrawing ? 1 : 0, k.width);
        case TKind::Int:
            return FixedInteger(s.*k.integer, k.width);
        case TKind::IntAsReal:
        case TKind::Real:
            return FixedNumber(s.*k.real, k.width, k.decimals);
        case TKind::Degrees:
            return FixedNumber(RadToDeg(s.*k.real), k.width, k.decimals);
    }
    return {};
}

}  // namespace

std::string SettingsSection(std::string_view name) {
    return UpperCopy(name) == "USER" ? "USER" : "STANDARD";
}

bool LoadSettings(const std::string& iniPath, std::string_view section,
                  TDisplaySettings& settings) {
    const std::string name = SettingsSection(section);
    for (const TKey& k : keys) {
        Load(k, iniPath, name, settings);
    }
    return true;
}

bool SaveSettings(const std::string& iniPath, std::string_view section,
                  const TDisplaySettings& settings) {
    const std::string name = SettingsSection(section);
    for (const TKey& k : keys) {
        if (!WriteProfileString(iniPath, name, k.name, Written(k, settings))) {
            return false;
        }
    }
    return true;
}

/*
 * Compares the version stored in the settings file with the program's and fills in what an older
 * file lacks. UpgradeIni works on an existing file and leaves the "USER" set in settings;
 * WriteFreshIni creates all sets from the defaults.
 */
#include "settings/ini_upgrade.h"

#include "platform/messagebox.h"
#include "platform/profile.h"
#include "settings/display_settings.h"
#include "settings/menu_profiles.h"
#include "settings/settings_file.h"

namespace {

bool WriteVersion(const std::string& iniPath) {
    return WriteProfileString(iniPath, versionSection, versionKey, std::to_string(programVersion));
}

}  // namespace

int StoredIniVersion(const std::string& iniPath) {
    return GetProfileInt(iniPath, versionSection, versionKey, unversionedIni);
}

void UpgradeIni(const std::string& iniPath, TDisplaySettings& settings, TMessageBox& box) {
    const int stored = StoredIniVersion(iniPath);
    // The stored version was read above, before WriteVersion overwrites it. If that write fails,
    // nothing else is touched.
    if (stored == programVersion || !WriteVersion(iniPath)) {
        return;
    }
    // A file from version 120 gets the default profiles, one from 142 keeps its own.
    if (stored < firstVersionWithProfiles && !WriteDefaultProfiles(iniPath)) {
        return;
    }
    // Loading and saving the set fills its missing keys and keeps the others.
    LoadSettings(iniPath, "STANDARD", settings);
    if (!SaveSettings(iniPath, "STANDARD", settings)) {
        return;
    }
    // settings carried the "STANDARD" set until here, so "USER" has to be loaded last.
    LoadSettings(iniPath, "USER", settings);
    box.Show(
        "ORTHEX hat eine alte Version der Initialisierungsdatei gefunden\nund sie erfolgreich "
        "aktualisiert.",
        "Update abgeschlossen!", MB_OK | MB_ICONSTOP);
}

bool WriteFreshIni(const std::string& iniPath) {
    // The chain stops at the first failed write. The version comes last, so a half-written file is
    // not marked as current.
    const TDisplaySettings defaults;
    return SaveSettings(iniPath, "STANDARD", defaults) && SaveSettings(iniPath, "USER", defaults) &&
           WriteDefaultProfiles(iniPath) && WriteVersion(iniPath);
}

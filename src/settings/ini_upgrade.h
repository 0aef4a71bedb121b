#pragma once
// The version of the program that last brought the settings file up to date, and the upgrade
// of a file that an older version wrote.

#include <string>

struct TDisplaySettings;
class TMessageBox;

constexpr int programVersion = 144;
// A file that stores no version counts as this one.
constexpr int unversionedIni = 100;
// Files older than this get the default menu profiles.
constexpr int firstVersionWithProfiles = 140;

// Where the version is kept.
inline constexpr char versionSection[] = "ORTHEX";
inline constexpr char versionKey[] = "Version";

int StoredIniVersion(const std::string& iniPath);

// Brings a file of an older version up to date: the version, the default menu profiles for
// files before profiles existed, every missing key of "STANDARD"; then reloads "USER" into
// settings and reports the upgrade. A failed write ends it silently.
void UpgradeIni(const std::string& iniPath, TDisplaySettings& settings, TMessageBox& box);

// The settings file of a fresh installation: default "STANDARD" and "USER" sets, the default
// profiles and the current version, so that the first start finds nothing to upgrade.
bool WriteFreshIni(const std::string& iniPath);

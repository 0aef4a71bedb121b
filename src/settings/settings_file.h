#pragma once
// The two named sets of display settings in the settings file, "STANDARD" and "USER".

#include <string>
#include <string_view>

struct TDisplaySettings;

// "USER" when the name is USER in any case, "STANDARD" for every other name.
std::string SettingsSection(std::string_view name);

// Reads every key; a missing key or a value that is not a number takes its default. Never
// fails.
bool LoadSettings(const std::string& iniPath, std::string_view section, TDisplaySettings& settings);

// Writes every key in the file's fixed order and width. Stops at the first write that fails
// and returns false; the keys before it are written.
bool SaveSettings(const std::string& iniPath, std::string_view section,
                  const TDisplaySettings& settings);

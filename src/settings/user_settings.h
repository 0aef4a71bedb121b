#pragma once
// Settings that a user may not write where they were installed: a system-wide install keeps the
// settings file beside the program read-only, so each user works on a copy of their own.

#include <string>

// The folder of the user's copy: $XDG_CONFIG_HOME/orthex, or ~/.config/orthex; empty when
// neither is an absolute path.
std::string UserSettingsDir(const char* xdgConfigHome, const char* home);

// The settings file to use: iniPath itself when the user may write it; otherwise the copy of
// the same name in userDir, made from iniPath on first use. iniPath when no copy can be made.
std::string WritableSettingsFile(const std::string& iniPath, const std::string& userDir);

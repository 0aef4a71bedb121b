#pragma once
// Paths of the installer. Scripts and the user may write them in the old form: a backslash
// counts as '/', and a drive prefix such as "C:\" stands for the home directory, so the
// proposed "C:\Orthex\" becomes ~/Orthex/.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Backslashes become '/'.
std::string ToSlashes(std::string_view path);

// The path with one '/' at its end.
std::string WithSlash(std::string_view path);

// An absolute path for what the script or the user wrote: slashes, drive prefix and "~/"
// mapped to home, a relative path taken from the current directory. Empty when home is needed
// and unknown.
std::string UserPath(std::string_view text, std::string_view home);

// The directory that stands for the Windows directory: $XDG_CONFIG_HOME, or ~/.config;
// empty when neither can be determined.
std::string WindowsDirectory(const char* configHome, const char* home);

// The system's data folders: the absolute entries of $XDG_DATA_DIRS, or /usr/local/share and
// /usr/share when it is unset or empty.
std::vector<std::string> SystemDataDirs(const char* dataDirs);

// True for a relative path without a ".." part, so that it stays inside the directory it is
// appended to.
bool StaysInside(std::string_view relative);

// Installing from a removable medium (below /media, /run/media or /mnt) names the medium,
// as the old installer named the floppy drive: its mount point, otherwise nothing.
std::optional<std::string> RemovableMedium(std::string_view sourceDir);

// The entry of directory whose name equals name without regard to case; the exact name wins.
std::optional<std::string> FindNameNoCase(const std::string& directory, std::string_view name);

// DOS wildcard match without regard to case: '*' any run of characters, '?' one character.
bool MatchPattern(std::string_view pattern, std::string_view name);

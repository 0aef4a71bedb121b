#pragma once
// Where the program finds its settings file and its help file at start.

#include <string>
#include <string_view>

struct TStartupFiles {
    // False when no settings file was found; the program then ends with failureText.
    bool ok = false;
    int failureText = 0;
    std::string programPath;
    std::string helpPath;
    std::string iniPath;
};

// The settings file is the program's name with ".INI", looked for first in currentDir, then
// beside the program; the help file is the program's name with ".HLP" beside the program.
// Both names match without regard to case; every path keeps the case it has on disk.
// currentDir is a full path; a relative programPath is taken from it.
TStartupFiles LocateStartupFiles(std::string_view programPath, const std::string& currentDir);

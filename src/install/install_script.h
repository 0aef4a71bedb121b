#pragma once
// INSTALL.INI: the "Anwendung" values and the directory and file tables built from the
// "Verzeichnisse" and "Dateien" sections.

#include <string>
#include <vector>

struct TInstallApp {
    std::string productName;
    std::string proposedPath;  // as written in the script, with a trailing separator
    std::string groupName;
    long diskNeed = -1;  // "PlattenBedarf"; negative: the script is missing or broken
};

TInstallApp ReadInstallApp(const std::string& iniPath);

// False when "Verzeichnisse" is missing or has no key: its rows would otherwise name the
// subdirectory "NotValid".
bool HasDirectorySection(const std::string& iniPath);

struct TInstallDir {
    std::string symbol;
    std::string path;  // absolute, ending in '/'
};

struct TInstallFile {
    std::string key;        // file name or pattern, relative to the source directory
    std::string targetDir;  // ending in '/'; empty when the symbol names no directory
    int mode = 0;           // 1 always, 2 when newer, 3 ask, anything else only when missing
    std::string title;      // program item title; empty: no item
    std::string opener;     // program that opens the file; empty: the file itself is started
};

struct TInstallTables {
    std::vector<TInstallDir> dirs;
    std::vector<TInstallFile> files;
    // The first entry of "Dateien" (its key) or of "Verzeichnisse" (key=value) that would
    // reach outside the installation directory, as the script holds it; nothing may be
    // created or copied then. Empty when there is none.
    std::string escapingEntry;
};

// installDir and windowsDir end in '/'.
TInstallTables ReadInstallTables(const std::string& iniPath, const std::string& installDir,
                                 const std::string& windowsDir);

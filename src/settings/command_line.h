#pragma once
// The command line of the program: switches, the GEO file to open at start, and the options
// for people and scripts that run without a window.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Switches are taken with at most this many characters. File names stay whole, since paths
// here are often longer.
constexpr std::size_t switchCapacity = 80;

// An item that starts with '-', or with '/' and holds no further '/' or '\': "/C2" is a
// switch, "/home/a.geo" a file.
bool IsCommandLineSwitch(std::string_view item);

// How --export draws: the size of the window it draws as (--size BREITExHÖHE), and whether a
// TikZ picture is written bare, to be pasted into a document (--tikz-fragment).
struct TExportOptions {
    int width = 1024;
    int height = 768;
    bool tikzFragment = false;
};

struct TCommandLine {
    enum class TAction {
        Run,       // open the main window
        Help,      // --help
        Version,   // --version
        Describe,  // --describe FILE: print the construction description of FILE
        Export,    // --export FILE OUT: write the picture of FILE to OUT
        Error,     // an option lacks its argument or has a wrong one; see error
    };

    TAction action = TAction::Run;
    // The last item that is not a switch, a backslash read as '/'; without one the name of an
    // unnamed drawing, "KEINNAME.GEO", and loadAtStart false.
    std::string geoFileName;
    bool loadAtStart = false;
    std::string describeFile;
    // --export: the drawing is describeFile, the picture exportTarget.
    std::string exportTarget;
    TExportOptions exportOptions;
    // The option that lacks its argument, or the argument that is wrong, for errorText.
    std::string error;
    int errorText = 0;
};

// The items after the program path. Of --help, --version, --describe and --export the first
// given wins.
TCommandLine ParseCommandLine(const std::vector<std::string>& items);

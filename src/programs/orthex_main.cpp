// Until the main window exists the program says so instead of pretending to work; the options
// for people and scripts need no window.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "files/describe_file.h"
#include "model/geo_object.h"
#include "platform/strings.h"
#include "print/geo_export.h"
#include "settings/command_line.h"

int main(int argc, char** argv) {
    const TCommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.action) {
        case TCommandLine::TAction::Help:
            std::cout << LoadText(1601) << '\n';
            return 0;
        case TCommandLine::TAction::Version:
            std::puts("ORTHEX 1.4");
            return 0;
        case TCommandLine::TAction::Describe:
            return DescribeGeoFile(line.describeFile, std::cout, std::cerr);
        case TCommandLine::TAction::Export:
            return ExportGeoFile(line.describeFile, line.exportTarget, std::cerr);
        case TCommandLine::TAction::Error:
            std::cerr << FillFormat(LoadText(1602), {line.error}) << '\n';
            return 1;
        case TCommandLine::TAction::Run:
            break;
    }
    std::fputs("ORTHEX 1.4: Das Hauptfenster ist noch nicht gebaut.\n", stderr);
    return 1;
}

// The options for people and scripts need no window; everything else opens the main window.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/geometry_app.h"
#include "files/describe_file.h"
#include "model/geo_object.h"
#include "platform/strings.h"
#include "print/geo_export.h"
#include "settings/command_line.h"

// Parses the items after the program path and answers every action but Run inside the switch,
// before a TGeometryApp exists; the return value there is the exit code.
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
            // The description goes to standard output and messages to standard error, so a script
            // can redirect them separately.
            return DescribeGeoFile(line.describeFile, std::cout, std::cerr);
        case TCommandLine::TAction::Export:
            return ExportGeoFile(line.describeFile, line.exportTarget, std::cerr,
                                 line.exportOptions);
        case TCommandLine::TAction::Error:
            // The text with the number errorText gets the offending option or argument filled in.
            std::cerr << FillFormat(LoadText(line.errorText), {line.error}) << '\n';
            return 1;
        case TCommandLine::TAction::Run:
            break;
    }
    TGeometryApp app(argc, argv);
    return app.Run();
}

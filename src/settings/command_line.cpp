/*
 * Reads the command line in one pass from left to right into a TCommandLine. Options with
 * arguments consume the items that follow them, so these are not taken for the drawing to open.
 * The first action sticks, while size errors are kept aside and replace it after the loop. Without
 * a file among the items, the name of an unnamed drawing is filled in at the end.
 */
#include "settings/command_line.h"

#include "platform/strings.h"
#include "settings/path_names.h"

namespace {

// Text 460: the base name of an unnamed drawing.
constexpr int unnamedText = 460;
constexpr int missingArgumentText = 1602;
constexpr int badSizeText = 1736;
constexpr int maxExportSide = 8192;

// "BREITExHÖHE" in pixels, each side from 1 to maxExportSide.
bool ParseSize(const std::string& text, TExportOptions& options) {
    const std::size_t x = text.find_first_of("xX");
    // Only digits may stand on either side of the first x, which rules out signs, blanks and a
    // second x. At most five digits a side keep std::stoi within range, so it cannot throw.
    // "800x600" has its x at 3 and three digits after it.
    if (x == std::string::npos || x == 0 || x + 1 == text.size() ||
        text.find_first_not_of("0123456789", 0) != x ||
        text.find_first_not_of("0123456789", x + 1) != std::string::npos || x > 5 ||
        text.size() - x - 1 > 5) {
        return false;
    }
    const int w = std::stoi(text.substr(0, x));
    const int h = std::stoi(text.substr(x + 1));
    if (w < 1 || h < 1 || w > maxExportSide || h > maxExportSide) {
        return false;
    }
    // Both sides are stored only after all checks, so a rejected size leaves the options as they
    // were.
    options.width = w;
    options.height = h;
    return true;
}

}  // namespace

bool IsCommandLineSwitch(std::string_view item) {
    // front() must not be called on an empty view.
    if (item.empty()) {
        return false;
    }
    if (item.front() == '-') {
        return true;
    }
    // A lone "/" counts as a switch too, as no further separator follows it.
    return item.front() == '/' && item.find_first_of("/\\", 1) == std::string_view::npos;
}

TCommandLine ParseCommandLine(const std::vector<std::string>& items) {
    using TAction = TCommandLine::TAction;
    TCommandLine line;
    bool chosen = false;
    // A wrong size is an error whatever option comes first.
    std::string sizeError;
    int sizeErrorText = 0;
    // Keeps the first size error; later ones are dropped.
    const auto fail = [&](const std::string& what, int text) {
        if (sizeErrorText == 0) {
            sizeError = what;
            sizeErrorText = text;
        }
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string& item = items[i];
        if (item == "--tikz-fragment") {
            line.exportOptions.tikzFragment = true;
        } else if (item == "--size") {
            // A missing size is reported with the option's name, a wrong one with the value
            // itself. The wrong value is consumed as well, so it is not opened as a file.
            if (i + 1 >= items.size()) {
                fail(item, missingArgumentText);
            } else if (!ParseSize(items[++i], line.exportOptions)) {
                fail(items[i], badSizeText);
            }
        } else if (item == "--help" || item == "--version" || item == "--describe" ||
                   item == "--export") {
            TAction action = item == "--help"       ? TAction::Help
                             : item == "--version"  ? TAction::Version
                             : item == "--describe" ? TAction::Describe
                                                    : TAction::Export;
            const std::size_t arguments = action == TAction::Describe ? 1
                                          : action == TAction::Export ? 2
                                                                      : 0;
            std::string file;
            std::string target;
            // "--export a.geo" at the end leaves one item where two are needed. Moving i to the
            // end stops the loop, so that a.geo is not taken for the drawing to open.
            if (items.size() - i - 1 < arguments) {
                action = TAction::Error;
                i = items.size();
            } else if (arguments > 0) {
                file = SlashPath(items[++i]);
                if (arguments == 2) {
                    target = SlashPath(items[++i]);
                }
            }
            // A later action has already consumed its arguments above but changes nothing here:
            // "--help --export a.geo" still shows the help.
            if (!chosen) {
                line.action = action;
                line.describeFile = file;
                line.exportTarget = target;
                line.error = action == TAction::Error ? item : "";
                line.errorText = action == TAction::Error ? missingArgumentText : 0;
                chosen = true;
            }
        } else if (!IsCommandLineSwitch(item)) {
            line.geoFileName = SlashPath(item);
            line.loadAtStart = true;
        }
    }
    if (sizeErrorText != 0) {
        line.action = TAction::Error;
        line.error = sizeError;
        line.errorText = sizeErrorText;
    }
    if (!line.loadAtStart) {
        line.geoFileName = LoadText(unnamedText) + ".GEO";
    }
    return line;
}

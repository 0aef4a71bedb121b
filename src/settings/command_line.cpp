#include "settings/command_line.h"

#include "platform/strings.h"
#include "settings/path_names.h"

namespace {

// Text 460: the base name of an unnamed drawing.
constexpr int unnamedText = 460;

}  // namespace

bool IsCommandLineSwitch(std::string_view item) {
    if (item.empty()) {
        return false;
    }
    if (item.front() == '-') {
        return true;
    }
    return item.front() == '/' && item.find_first_of("/\\", 1) == std::string_view::npos;
}

TCommandLine ParseCommandLine(const std::vector<std::string>& items) {
    using TAction = TCommandLine::TAction;
    TCommandLine line;
    bool chosen = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string& item = items[i];
        if (item == "--help" || item == "--version" || item == "--describe" || item == "--export") {
            TAction action = item == "--help"       ? TAction::Help
                             : item == "--version"  ? TAction::Version
                             : item == "--describe" ? TAction::Describe
                                                    : TAction::Export;
            const std::size_t arguments = action == TAction::Describe ? 1
                                          : action == TAction::Export ? 2
                                                                      : 0;
            std::string file;
            std::string target;
            if (items.size() - i - 1 < arguments) {
                action = TAction::Error;
                i = items.size();
            } else if (arguments > 0) {
                file = SlashPath(items[++i]);
                if (arguments == 2) {
                    target = SlashPath(items[++i]);
                }
            }
            if (!chosen) {
                line.action = action;
                line.describeFile = file;
                line.exportTarget = target;
                line.error = action == TAction::Error ? item : "";
                chosen = true;
            }
        } else if (!IsCommandLineSwitch(item)) {
            line.geoFileName = SlashPath(item);
            line.loadAtStart = true;
        }
    }
    if (!line.loadAtStart) {
        line.geoFileName = LoadText(unnamedText) + ".GEO";
    }
    return line;
}

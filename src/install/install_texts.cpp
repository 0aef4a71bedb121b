/*
 * Fills the "%s" places from left to right in a single pass, so a "%s" inside an argument is not
 * replaced in turn.
 */
#include "install/install_texts.h"

std::string FormatText(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Once the arguments run out, further places stay in the text as "%s".
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's' &&
            next < args.size()) {
            out += args[next++];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

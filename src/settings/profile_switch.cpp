/*
 * Picks the menu profile out of the command line. SwitchedProfile reduces each parameter to a
 * number or -1, and a number counts only if its profile exists, so a later switch for an unknown
 * profile leaves an earlier choice in place.
 */
#include <charconv>

#include "platform/cp1252.h"
#include "settings/command_line.h"
#include "settings/menu_profiles.h"
#include "terms/numeric.h"

namespace {

// The number of a profile switch, or -1 when the item is none.
int SwitchedProfile(const std::string& item) {
    if (!IsCommandLineSwitch(item)) {
        return -1;
    }
    const std::string text = UpperCopy(Utf8Left(item, switchCapacity));
    if (text.find('C') == std::string::npos) {
        return -1;
    }
    // For "-c:3" the text is "-C:3" and the first character outside the set is the 3. As '-' is in
    // the set, the number read cannot be negative and -1 stays free to mean none.
    const std::size_t start = text.find_first_not_of(" -/:=C");
    if (start == std::string::npos) {
        return -1;
    }
    int number = -1;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data() + start, end, number);
    // The digits must reach the end of the text, so a remainder like "2X" is refused, as is a
    // number too large for an int.
    return ec == std::errc() && ptr == end ? number : -1;
}

}  // namespace

int ProfileFromCommandLine(const std::string& iniPath, const std::vector<std::string>& params,
                           int current) {
    int profile = current;
    for (const std::string& item : params) {
        const int number = SwitchedProfile(item);
        if (number >= 0 && ProfileExists(iniPath, number)) {
            profile = number;
        }
    }
    return profile;
}

/*
 * Decides from version texts and environment values whether the programs can run here.
 */
#include "install/platform_check.h"

#include <array>
#include <charconv>

namespace {

std::array<long, 3> VersionNumbers(std::string_view v) {
    std::array<long, 3> n{0, 0, 0};
    const char* p = v.data();
    const char* end = v.data() + v.size();
    // from_chars leaves part at 0 when it finds no number, so "6.5" gives {6, 5, 0}. The arrays
    // compare element by element, which puts 6.10 above 6.9.
    for (long& part : n) {
        const auto [next, ec] = std::from_chars(p, end, part);
        if (ec != std::errc()) {
            break;
        }
        p = next;
        if (p == end || *p != '.') {
            break;
        }
        ++p;
    }
    return n;
}

bool Set(const char* s) {
    return s != nullptr && s[0] != '\0';
}

}  // namespace

bool QtVersionSufficient(std::string_view running, std::string_view built) {
    return VersionNumbers(running) >= VersionNumbers(built);
}

bool DisplayAvailable(const char* display, const char* waylandDisplay, const char* qpaPlatform) {
    // A platform named explicitly needs its own display; another name, such as offscreen, passes
    // without one.
    const std::string_view platform = Set(qpaPlatform) ? qpaPlatform : "";
    if (platform.starts_with("xcb")) {
        return Set(display);
    }
    if (platform.starts_with("wayland")) {
        return Set(waylandDisplay);
    }
    return !platform.empty() || Set(display) || Set(waylandDisplay);
}

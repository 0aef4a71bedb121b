/*
 * Builds the text of the resources box from a memory report passed in as plain text. Reading the
 * report is a separate function, so the formatting works on any string in the same layout. Each
 * figure is looked up by key, scaled from kB to bytes or turned into a percentage, and the shares
 * are then combined into the system figure.
 */
#include "construct/system_resources.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// The value in kB of a line "Key:   1234 kB".
long long MemInfoValue(std::string_view meminfo, std::string_view key) {
    std::size_t at = 0;
    while (at < meminfo.size()) {
        std::size_t end = meminfo.find('\n', at);
        if (end == std::string_view::npos) {
            end = meminfo.size();
        }
        const std::string_view line = meminfo.substr(at, end - at);
        // The colon must follow the key directly, so that a longer key with the same beginning
        // does not match.
        if (line.size() > key.size() && line.substr(0, key.size()) == key &&
            line[key.size()] == ':') {
            long long value = 0;
            // The copy into a string supplies the terminating zero that sscanf needs and a view
            // does not have. The scan skips the blanks and stops before the unit.
            if (std::sscanf(std::string(line.substr(key.size() + 1)).c_str(), "%lld", &value) ==
                1) {
                return value;
            }
            return 0;
        }
        at = end + 1;
    }
    return 0;
}

unsigned Percent(long long part, long long whole) {
    if (whole <= 0) {
        // An absent whole counts as fully free, so a machine without swap does not pull the system
        // figure down to 0.
        return 100;
    }
    return static_cast<unsigned>(std::clamp(part * 100 / whole, 0LL, 100LL));
}

}  // namespace

std::string SystemResourcesText(std::string_view meminfo) {
    const long long total = MemInfoValue(meminfo, "MemTotal");
    const long long free = MemInfoValue(meminfo, "MemFree");
    const long long available = MemInfoValue(meminfo, "MemAvailable");
    const long long swapTotal = MemInfoValue(meminfo, "SwapTotal");
    const long long swapFree = MemInfoValue(meminfo, "SwapFree");
    // Here a missing total gives 0 instead. With 3000 of 8000 kB available the share is 37, and
    // without swap the system figure is min(37, 100) = 37.
    const unsigned memoryShare = total > 0 ? Percent(available, total) : 0;
    const unsigned swapShare = Percent(swapFree, swapTotal);
    const unsigned systemShare = std::min(memoryShare, swapShare);

    char text[512];
    std::snprintf(text, sizeof text,
                  "%11li  Byte  freier globaler Speicher\n"
                  "%11li  Byte  größter freier Block\n\n"
                  "%8u  %%  freie System-Ressourcen\n"
                  "%8u  %%  freie GDI-Ressourcen\n"
                  "%8u  %%  freie User-Ressourcen",
                  static_cast<long>(free * 1024), static_cast<long>(available * 1024), systemShare,
                  memoryShare, swapShare);
    return text;
}

std::string ReadMemInfo() {
    std::ifstream in("/proc/meminfo");
    if (!in) {
        return {};
    }
    std::ostringstream text;
    // Streams to the end rather than asking for a size first, since files under /proc generally
    // report a length of 0.
    text << in.rdbuf();
    return text.str();
}

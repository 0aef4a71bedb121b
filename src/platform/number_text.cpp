#include "platform/number_text.h"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

// Standard libraries without the floating-point conversions of <charconv> (the WebAssembly
// build's) take the stream path, pinned to the classic locale; a test builds that path too.
#ifdef ORTHEX_REAL_CHARCONV
#elif defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define ORTHEX_REAL_CHARCONV 1
#else
#define ORTHEX_REAL_CHARCONV 0
#endif

std::string FixedText(double value, int width, int decimals) {
#if ORTHEX_REAL_CHARCONV
    // Enough for the 309 integer digits of the largest double and any decimals asked for.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
#else
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(decimals) << value;
    std::string text = out.str();
#endif
    if (static_cast<int>(text.size()) < width) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    }
    return text;
}

std::optional<double> RealFromText(std::string_view text) {
    if (text.empty() || text.front() == '-' || text.front() == '+') {
        return std::nullopt;
    }
    double value = 0;
#if ORTHEX_REAL_CHARCONV
    const auto [ptr, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec != std::errc() || ptr != text.data() + text.size()) {
        return std::nullopt;
    }
#else
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    in >> value;
    if (in.fail() || in.peek() != std::char_traits<char>::eof() || !std::isfinite(value)) {
        return std::nullopt;
    }
#endif
    return value;
}

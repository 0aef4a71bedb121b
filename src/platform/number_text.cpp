#include "platform/number_text.h"

#include <charconv>

std::string FixedText(double value, int width, int decimals) {
    // Enough for the 309 integer digits of the largest double and any decimals asked for.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    if (static_cast<int>(text.size()) < width) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    }
    return text;
}

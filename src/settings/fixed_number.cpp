#include "settings/fixed_number.h"

#include <cmath>
#include <cstdio>

std::string FixedNumber(double value, int width, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // + 0.0 turns a rounded -0 into 0.
    const double rounded = std::isfinite(scaled) ? std::round(scaled) / scale + 0.0 : value;
    const int length = std::snprintf(nullptr, 0, "%*.*f", width, decimals, rounded);
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, "%*.*f", width, decimals, rounded);
    return text;
}

std::string FixedInteger(int value, int width) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%*d", width, value);
    return buffer;
}

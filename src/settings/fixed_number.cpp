/*
 * Formats numbers as text of a given width; reals are rounded here first, so that FixedText has no
 * halves left to decide.
 */
#include "settings/fixed_number.h"

#include <cmath>
#include <cstdio>

#include "platform/number_text.h"

std::string FixedNumber(double value, int width, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // A huge value can overflow to infinity here; it is then passed on unrounded.
    const double scaled = value * scale;
    // + 0.0 turns a rounded -0 into 0.
    const double rounded = std::isfinite(scaled) ? std::round(scaled) / scale + 0.0 : value;
    return FixedText(rounded, width, decimals);
}

std::string FixedInteger(int value, int width) {
    char buffer[32];
    // The width is a minimum: longer numbers are not cut.
    std::snprintf(buffer, sizeof buffer, "%*d", width, value);
    return buffer;
}

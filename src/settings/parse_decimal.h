#pragma once
// The number reader of the settings file and the input dialogs.

#include <optional>
#include <string_view>

// Reads a decimal number in which a comma may stand for the point: leading blanks, an
// optional sign, digits with an optional fraction, an optional exponent, and nothing after.
// Empty for any other text, and for a number outside the range of a double.
std::optional<double> ParseDecimal(std::string_view text);

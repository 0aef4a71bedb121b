#pragma once
// The one place where the program turns reals into text and back: for files, the status bar,
// measures, terms and dialogs alike, always with a point as the decimal separator, whatever
// the locale.

#include <optional>
#include <string>
#include <string_view>

// printf's "%*.*f": the value with that many decimals, right-aligned in width characters.
std::string FixedText(double value, int width, int decimals);

// The unsigned decimal number that fills text (digits, a point, an exponent); nullopt when
// text is anything else or out of range.
std::optional<double> RealFromText(std::string_view text);

#pragma once
// The one place where the program turns reals into text: for files, the status bar, measures,
// terms and dialogs alike, always with a point as the decimal separator, whatever the locale.

#include <string>

// printf's "%*.*f": the value with that many decimals, right-aligned in width characters.
std::string FixedText(double value, int width, int decimals);

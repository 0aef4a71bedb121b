#pragma once
// Numbers as the settings file and the options dialog write them: right-aligned in a width
// with leading blanks, reals with a fixed number of decimals.

#include <string>

// Halves round away from zero, as the old run-time library did: 7.5 with 0 decimals is "8".
std::string FixedNumber(double value, int width, int decimals);
std::string FixedInteger(int value, int width);

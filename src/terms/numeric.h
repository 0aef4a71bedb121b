#pragma once
// Small numeric and text helpers shared by the term evaluator, object descriptions and dialogs.

#include <optional>
#include <string>
#include <string_view>

// The inverse functions snap to their end values for |x| from 0.999999 on, where the root in
// the denominator vanishes; callers reject |x| > 1 before.
double ArcSin(double x);
double ArcCos(double x);

double DegToRad(double degrees);
double RadToDeg(double radians);

// The power operator of the term language. An integer exponent (within 1e-12) multiplies
// out, so 2^3 is exactly 8 and (−2)^3 is −8. Empty when the result is undefined: a base
// ≤ 0 with a non-integer exponent, or 0 with a negative exponent.
std::optional<double> Power(double base, double exponent);

// Commas become points, leading blanks go, and a text with a point loses its trailing zeros
// and then a trailing point: "   12,500" → "12.5", "3.000" → "3", "10" stays.
void TrimNumber(std::string& text);
void CommaToPoint(std::string& text);

// The number as the descriptions show it: three decimals, then trimmed.
std::string FormatNumber(double value);

// Only a to z become upper case; umlauts and every other character stay.
std::string UpperCopy(std::string_view text);

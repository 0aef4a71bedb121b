#pragma once
// What the number input dialogs hand back: the fixed length typed into EINGABE_KONST and the
// two coordinates of PUNKT_KOORD.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The box text as the caller's buffer of bufferSize characters receives it: at most
// bufferSize − 1 characters, every comma turned into a point.
std::string ConstantBufferText(std::string_view boxText, std::size_t bufferSize);

// The fixed-length command's check of that text: a number v with 1e-10 < v < 10000. Empty for
// an empty text, a text that is no number and a value outside the range.
std::optional<double> ReadFixedLength(std::string_view text);

// A coordinate as PUNKT_KOORD shows it: width 8, two decimals ("    0.00").
std::string PointCoordinateText(double value);

struct TCoordinates {
    double x = 0;
    double y = 0;
};

// Characters of each coordinate box that are read.
constexpr std::size_t kCoordinateBoxRead = 79;

// Both box texts read as numbers (a decimal comma allowed); empty when either is no number.
std::optional<TCoordinates> ReadCoordinates(std::string_view xText, std::string_view yText);

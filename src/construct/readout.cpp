#include "construct/readout.h"

#include <cstdio>
#include <cstring>

namespace {

// One coordinate in five places with one decimal; a value that rounds to zero has no sign.
void FormatCoordinate(char (&text)[32], double value) {
    std::snprintf(text, sizeof text, "%5.1f", value);
    if (const char* minus = std::strchr(text, '-');
        minus != nullptr && std::strcmp(minus, "-0.0") == 0) {
        std::snprintf(text, sizeof text, "%5.1f", 0.0);
    }
}

}  // namespace

std::string CoordinateText(double x, double y) {
    char xText[32];
    char yText[32];
    FormatCoordinate(xText, x);
    FormatCoordinate(yText, y);
    return std::string(" x: ") + xText + "   y: " + yText;
}

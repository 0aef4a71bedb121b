#include "construct/readout.h"

#include <cstdio>

std::string CoordinateText(double x, double y) {
    char text[64];
    std::snprintf(text, sizeof text, " x: %5.1f   y: %5.1f", x, y);
    return text;
}

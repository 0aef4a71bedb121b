#include "construct/readout.h"

#include "platform/number_text.h"

namespace {

// One coordinate in five places with one decimal; a value that rounds to zero has no sign.
std::string CoordinateValue(double value) {
    const std::string text = FixedText(value, 5, 1);
    return text == " -0.0" ? FixedText(0.0, 5, 1) : text;
}

}  // namespace

std::string CoordinateText(double x, double y) {
    return " x: " + CoordinateValue(x) + "   y: " + CoordinateValue(y);
}

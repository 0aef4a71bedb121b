#include "construct/readout.h"

#include "platform/number_text.h"

std::string CoordinateText(double x, double y) {
    return " x: " + FixedText(x, 5, 1) + "   y: " + FixedText(y, 5, 1);
}

/*
 * Derives the bar's edge and its percentage from one clamped fraction: 50 of 200 bytes give 0.25,
 * hence edge 82 for DoneRight(4, 312) and " 25%".
 */
#include "install/copy_meter_state.h"

#include <cmath>
#include <cstdio>

double TCopyMeterState::Fraction() const {
    if (total_ <= 0) {
        return copied_ > 0 ? 1.0 : 0.0;
    }
    return std::min(1.0, double(copied_) / double(total_));
}

int TCopyMeterState::DoneRight(int left, int width) const {
    return left + int(std::lround(width * Fraction()));
}

std::string TCopyMeterState::PercentText() const {
    char text[16];
    std::snprintf(text, sizeof text, "%3.0f%%", Fraction() * 100.0);
    return text;
}

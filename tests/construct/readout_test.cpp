/*
 * Checks that a coordinate pair prints with one decimal, that -0.049 loses its sign while -0.06
 * becomes -0.1, and that -888.8 widens its column instead of being cut.
 */
#include "construct/readout.h"

#include <gtest/gtest.h>

namespace {

TEST(CoordinateText, OneDecimalInFivePlacesAndNoSignOnAValueThatRoundsToZero) {
    const struct {
        double x, y;
        const char* text;
    } cases[] = {
        {0.0, -0.04, " x:   0.0   y:   0.0"},      {-0.0, -0.049, " x:   0.0   y:   0.0"},
        {-12.34, 3.96, " x: -12.3   y:   4.0"},    {-0.06, 0.04, " x:  -0.1   y:   0.0"},
        {-888.8, 123.45, " x: -888.8   y: 123.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CoordinateText(c.x, c.y), c.text) << c.x << ", " << c.y;
    }
}

}  // namespace

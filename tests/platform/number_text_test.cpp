// Reals to text and back without the locale; the same cases run once more against the
// stream path that the WebAssembly build takes (test_number_text_stream).
#include <gtest/gtest.h>

#include <limits>

#include "platform/number_text.h"

TEST(NumberText, FixedTextRoundsPadsAndKeepsThePoint) {
    struct TCase {
        double value;
        int width, decimals;
        const char* text;
    };
    const TCase cases[] = {
        {3.14159, 0, 2, "3.14"},  {-0.5, 6, 1, "  -0.5"},
        {2.5, 0, 0, "2"},         {1e21, 0, 1, "1000000000000000000000.0"},
        {0.125, 0, 2, "0.12"},    {-1e-9, 0, 3, "-0.000"},
        {123.456, 3, 1, "123.5"}, {7, 5, 0, "    7"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(FixedText(c.value, c.width, c.decimals), c.text) << c.value;
    }
}

TEST(NumberText, RealFromTextReadsWholeNumbersOnly) {
    EXPECT_EQ(RealFromText("2.5"), 2.5);
    EXPECT_EQ(RealFromText("0.1"), 0.1);
    EXPECT_EQ(RealFromText("1e3"), 1000.0);
    EXPECT_EQ(RealFromText("12."), 12.0);
    EXPECT_EQ(RealFromText(".5"), 0.5);
    EXPECT_EQ(RealFromText("1.7976931348623157e308"), std::numeric_limits<double>::max());
    for (const char* bad : {"", "-1", "+1", "1,5", "1.5x", "abc", "1e999"}) {
        EXPECT_FALSE(RealFromText(bad).has_value()) << bad;
    }
}

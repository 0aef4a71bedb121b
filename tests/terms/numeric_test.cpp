/*
 * Checks the numeric helpers behind terms: arc functions with a guard near ±1, degree conversion,
 * powers, and the clean-up and formatting of decimal text. Tables of inputs and expected results
 * drive most tests, and the input is printed on a mismatch. Power answers with an optional, where
 * no value means the power is undefined.
 */
#include "terms/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

TEST(ArcSinArcCos, GuardSnapsNearTheEnds) {
    struct Case {
        double x, asin, acos;
    };
    // At 0.9999995 the true arcsine is about 0.001 short of pi/2, far outside the 1e-12 tolerance,
    // so these rows pass only if the result snaps to the end value.
    const Case cases[] = {
        {0, 0, pi / 2}, {0.5, pi / 6, pi / 3}, {-0.5, -pi / 6, 2 * pi / 3}, {0.9999995, pi / 2, 0},
        {1, pi / 2, 0}, {-1, -pi / 2, pi},     {-0.9999995, -pi / 2, pi},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ArcSin(c.x), c.asin, 1e-12) << c.x;
        EXPECT_NEAR(ArcCos(c.x), c.acos, 1e-12) << c.x;
    }
    // Just below the guard the formula still applies.
    EXPECT_NEAR(ArcSin(0.999998), std::asin(0.999998), 1e-9);
}

TEST(Angles, DegreesAndRadians) {
    EXPECT_DOUBLE_EQ(DegToRad(180), pi);
    EXPECT_DOUBLE_EQ(RadToDeg(pi / 2), 90);
    EXPECT_DOUBLE_EQ(RadToDeg(DegToRad(37.5)), 37.5);
}

TEST(Power, IntegerAndFractionalExponents) {
    struct Case {
        double base, exponent, result;
    };
    // An exponent within 1e-13 of 2 counts as the integer 2, which is what lets the negative base
    // -3 give exactly 9. Overflow is not "undefined": 2^5000 has a value, infinity.
    const Case exact[] = {
        {2, 3, 8},     {-2, 3, -8},        {-2, 2, 4},          {2, -2, 0.25},
        {2, 0, 1},     {0, 0, 1},          {0, 3, 0},           {-3, 2 + 1e-13, 9},
        {10, -1, 0.1}, {-1, 1e15 + 1, -1}, {2, 5000, INFINITY}, {0.5, 5000, 0},
    };
    for (const Case& c : exact) {
        const std::optional<double> r = Power(c.base, c.exponent);
        ASSERT_TRUE(r.has_value()) << c.base << "^" << c.exponent;
        EXPECT_EQ(*r, c.result) << c.base << "^" << c.exponent;
    }
    ASSERT_TRUE(Power(9, 0.5).has_value());
    EXPECT_NEAR(*Power(9, 0.5), 3, 1e-12);
    EXPECT_NEAR(*Power(8, -1.0 / 3), 0.5, 1e-12);
}

TEST(Power, UndefinedCasesAreReported) {
    struct Case {
        double base, exponent;
    };
    // A negative base fails with a fractional exponent, and a zero base fails with a negative or
    // fractional one, even 0.5.
    const Case cases[] = {{-8, 1.0 / 3}, {0, 0.5}, {-2, 0.5}, {0, -1}, {0, -2}};
    for (const Case& c : cases) {
        EXPECT_FALSE(Power(c.base, c.exponent).has_value()) << c.base << "^" << c.exponent;
    }
}

TEST(TrimNumber, CleansFormattedNumbers) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Zeros go only after a decimal point: "10" stays, "3.000" loses the point too. In "1,2,0"
    // both commas become points and the trailing ".0" is dropped.
    const Case cases[] = {
        {"   12,500", "12.5"}, {"10", "10"},        {"  100", "100"}, {"  2.500", "2.5"},
        {"  3.000", "3"},      {"  0.000", "0"},    {"1,2,0", "1.2"}, {"   ", ""},
        {"-0.050", "-0.05"},   {"10.010", "10.01"},
    };
    for (const Case& c : cases) {
        std::string text = c.in;
        TrimNumber(text);
        EXPECT_EQ(text, c.out) << '"' << c.in << '"';
    }
    std::string commas = "1,5, 2,0";
    CommaToPoint(commas);
    EXPECT_EQ(commas, "1.5. 2.0");
}

TEST(FormatNumber, ThreeDecimalsThenTrimmed) {
    struct Case {
        double value;
        const char* text;
    };
    // -0.0625 lies exactly halfway between two three-decimal values and rounds to the even digit,
    // -0.062. 0.0004 becomes 0.000 and is then trimmed to "0".
    const Case cases[] = {{2.5, "2.5"},        {3, "3"},
                          {100, "100"},        {7.12345, "7.123"},
                          {-0.0625, "-0.062"}, {1234.5678, "1234.568"},
                          {0.0004, "0"}};
    for (const Case& c : cases) {
        EXPECT_EQ(FormatNumber(c.value), c.text) << c.value;
    }
}

TEST(UpperCopy, OnlyAsciiLetters) {
    EXPECT_EQ(UpperCopy("sin(x)"), "SIN(X)");
    EXPECT_EQ(UpperCopy("wäöüß"), "Wäöüß");
    EXPECT_EQ(UpperCopy("Az_1"), "AZ_1");
}

}  // namespace

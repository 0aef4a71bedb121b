/*
 * Checks that ParseDecimal turns a complete decimal text into a number and gives no value for
 * anything else.
 */
#include "settings/parse_decimal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(ParseDecimal, ReadsDecimalNotationWithPointOrCommaAndNothingElse) {
    // Leading blanks are skipped, but a trailing one makes the text invalid. "1e400" exceeds the
    // range of a double and gives no value instead of infinity.
    const struct {
        std::string text;
        std::optional<double> value;
    } cases[] = {
        {"2,5", 2.5}, {"2.5", 2.5},  {"  -3", -3},      {"+0,125", 0.125}, {"7.", 7},
        {",5", 0.5},  {"1e3", 1000}, {"1,5E-2", 0.015}, {"0001", 1},       {"", {}},
        {"   ", {}},  {"abc", {}},   {"-", {}},         {".", {}},         {"1,2,3", {}},
        {"2.5 ", {}}, {"2.5x", {}},  {"1e", {}},        {"1e+", {}},       {"- 1", {}},
        {"0x10", {}}, {"inf", {}},   {"nan", {}},       {"1 000", {}},     {"1e400", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseDecimal(c.text), c.value) << '"' << c.text << '"';
    }
}

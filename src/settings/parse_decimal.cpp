/*
 * Checks the spelling of a number step by step and leaves the conversion to RealFromText. A single
 * index moves over blanks, sign, digits, fraction and exponent, and the text is accepted only if
 * it ends exactly at the end, so trailing blanks are refused.
 */
#include "settings/parse_decimal.h"

#include <string>

#include "platform/number_text.h"
#include "terms/numeric.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Index behind the digits that start at i.
std::size_t SkipDigits(const std::string& s, std::size_t i) {
    while (i < s.size() && IsDigit(s[i])) {
        ++i;
    }
    return i;
}

}  // namespace

std::optional<double> ParseDecimal(std::string_view text) {
    std::string s(text);
    CommaToPoint(s);
    std::size_t i = s.find_first_not_of(" \t");
    if (i == std::string::npos) {
        return std::nullopt;
    }
    // The number itself is read without its sign.
    const bool negative = s[i] == '-';
    if (s[i] == '-' || s[i] == '+') {
        ++i;
    }
    const std::size_t start = i;
    // Counts digits on both sides of the point, so "5," and ",5" pass while a lone "," is refused.
    std::size_t digits = SkipDigits(s, i) - i;
    i += digits;
    if (i < s.size() && s[i] == '.') {
        const std::size_t after = SkipDigits(s, i + 1);
        digits += after - (i + 1);
        i = after;
    }
    if (digits == 0) {
        return std::nullopt;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '-' || s[j] == '+')) {
            ++j;
        }
        const std::size_t end = SkipDigits(s, j);
        // An exponent needs a digit of its own: "2e" and "2e+" are refused.
        if (end == j) {
            return std::nullopt;
        }
        i = end;
    }
    if (i != s.size()) {
        return std::nullopt;
    }
    // For "-1,5" this converts "1.5", and the sign is put back in the return below.
    const std::optional<double> value = RealFromText(std::string_view(s).substr(start));
    if (!value) {
        return std::nullopt;
    }
    return negative ? -*value : *value;
}

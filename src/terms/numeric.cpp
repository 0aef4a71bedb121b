/*
 * Number helpers for angles, powers and number text. Power reports an undefined result as an empty
 * optional, while the arc functions clamp their argument instead of failing. FormatNumber relies
 * on TrimNumber, which in turn calls CommaToPoint before it looks for a point.
 */
#include "terms/numeric.h"

#include <cmath>
#include <numbers>

#include "platform/number_text.h"

namespace {

constexpr double radPerDeg = 0.017453292519943295;

// Beyond this many factors the product is taken from pow, so that a huge integer exponent
// cannot keep the evaluator busy; both agree wherever the product is exact.
constexpr double maxFactors = 4096;

}  // namespace

double ArcSin(double x) {
    // Near 1 the root goes to zero and beyond 1 it has no real value, so such arguments, even 2,
    // take the limit of plus or minus a quarter turn.
    if (std::fabs(x) < 0.999999) {
        return std::atan(x / std::sqrt(1 - x * x));
    }
    return x > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
}

double ArcCos(double x) {
    if (std::fabs(x) < 0.999999) {
        return std::numbers::pi / 2 - std::atan(x / std::sqrt(1 - x * x));
    }
    return x > 0 ? 0 : std::numbers::pi;
}

double DegToRad(double degrees) {
    return degrees * radPerDeg;
}
double RadToDeg(double radians) {
    return radians / radPerDeg;
}

std::optional<double> Power(double base, double exponent) {
    const double n = std::round(exponent);
    // An exponent this close to an integer is treated as one, which is what allows a negative
    // base: -2 to the power 3 gives -8.
    if (std::fabs(exponent - n) < 1e-12) {
        // This would end in a division by zero; zero to the power 0 runs no factor and gives 1.
        if (base == 0 && n < 0) {
            return std::nullopt;
        }
        const double count = std::fabs(n);
        double r = 1;
        if (count > maxFactors) {
            r = std::pow(base, count);
        } else {
            for (int i = 0; i < static_cast<int>(count); ++i) {
                r *= base;
            }
        }
        return n < 0 ? 1 / r : r;
    }
    // The logarithm needs a positive base, so zero to the power 0.5 also gives no result.
    if (base <= 0) {
        return std::nullopt;
    }
    return std::exp(exponent * std::log(base));
}

void CommaToPoint(std::string& text) {
    for (char& c : text) {
        if (c == ',') {
            c = '.';
        }
    }
}

void TrimNumber(std::string& text) {
    CommaToPoint(text);
    text.erase(0, text.find_first_not_of(' '));
    // Without a point the zeros at the end are digits that count: 100 must not become 1.
    if (text.find('.') == std::string::npos) {
        return;
    }
    // 2.500 becomes 2.5, and 3.000 becomes 3. with its point, which is dropped next.
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
}

std::string FormatNumber(double value) {
    // A field width would only add leading blanks, which trimming removes.
    std::string text = FixedText(value, 0, 3);
    TrimNumber(text);
    return text;
}

std::string UpperCopy(std::string_view text) {
    std::string copy(text);
    for (char& c : copy) {
        // Only ASCII letters change; an umlaut keeps its code.
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return copy;
}

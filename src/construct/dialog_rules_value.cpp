/*
 * Converts between the text of the number dialogs and values. The functions keep no state and
 * report unusable input as an empty optional.
 */
#include "construct/dialog_rules_value.h"

#include "platform/cp1252.h"
#include "settings/fixed_number.h"
#include "settings/parse_decimal.h"
#include "terms/numeric.h"

std::string ConstantBufferText(std::string_view boxText, std::size_t bufferSize) {
    // Tests for 0 first, because the unsigned bufferSize - 1 would wrap round to a huge length.
    std::string text = Utf8Left(boxText, bufferSize > 0 ? bufferSize - 1 : 0);
    CommaToPoint(text);
    return text;
}

std::optional<double> ReadFixedLength(std::string_view text) {
    const std::optional<double> value = ParseDecimal(text);
    // The negated form also turns away a NaN, for which both comparisons are false.
    if (!value || !(*value > 1e-10 && *value < 10000)) {
        return std::nullopt;
    }
    return value;
}

std::string PointCoordinateText(double value) {
    return FixedNumber(value, 8, 2);
}

std::optional<TCoordinates> ReadCoordinates(std::string_view xText, std::string_view yText) {
    const std::optional<double> x = ParseDecimal(Utf8Left(xText, kCoordinateBoxRead));
    const std::optional<double> y = ParseDecimal(Utf8Left(yText, kCoordinateBoxRead));
    if (!x || !y) {
        return std::nullopt;
    }
    return TCoordinates{*x, *y};
}

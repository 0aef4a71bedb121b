#include "print/print_options.h"

#include <optional>

#include "platform/cp1252.h"
#include "platform/number_text.h"
#include "settings/display_settings.h"
#include "settings/parse_decimal.h"

namespace {

enum : int { notRecognisedText = 576, outOfRangeText = 577 };

constexpr std::size_t kTextCapacity = 255;

struct TBounds {
    double low, high;
};

constexpr TBounds kScale{0.05, 10};
constexpr TBounds kMargin{0, 50};

// 0 when the value was stored, else the message.
int Store(const std::string& text, TBounds bounds, double& target) {
    const std::optional<double> value = ParseDecimal(Utf8Left(text, kTextCapacity));
    if (!value) {
        return notRecognisedText;
    }
    if (*value < bounds.low || *value > bounds.high) {
        return outOfRangeText;
    }
    target = *value;
    return 0;
}

}  // namespace

std::string FormatPrintOption(double value) {
    return FixedText(value, 10, 3);
}

TPrintOptionsCheck StorePrintOptions(const std::string& scaleText, const std::string& marginText,
                                     TDisplaySettings& settings) {
    if (const int message = Store(scaleText, kScale, settings.printScale)) {
        return {false, idScaleEdit, message};
    }
    if (const int message = Store(marginText, kMargin, settings.printMargin)) {
        return {false, idMarginEdit, message};
    }
    return {};
}

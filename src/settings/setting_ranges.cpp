/*
 * Reads a typed setting and checks it against its bounds, handing back a message number so that
 * the caller decides how to show it.
 */
#include "settings/setting_ranges.h"

#include <cstddef>
#include <optional>

#include "platform/cp1252.h"
#include "settings/parse_decimal.h"

namespace {

enum : int { notRecognisedText = 576, outOfRangeText = 577 };

// What an edit box of the dialogs holds at most.
constexpr std::size_t kTextCapacity = 255;

}  // namespace

int ReadSettingValue(const std::string& text, TSettingRange range, double& value) {
    const std::optional<double> read = ParseDecimal(Utf8Left(text, kTextCapacity));
    if (!read) {
        return notRecognisedText;
    }
    if (*read < range.low || *read > range.high) {
        return outOfRangeText;
    }
    // Written on success only: a refused text leaves the caller's variable unchanged.
    value = *read;
    return 0;
}

/*
 * Formats the two numeric printer options and reads them back from the dialog's text, reporting
 * the first refused value with its edit box.
 */
#include "print/print_options.h"

#include "platform/number_text.h"
#include "settings/display_settings.h"
#include "settings/setting_ranges.h"

std::string FormatPrintOption(double value) {
    return FixedText(value, 10, 3);
}

TPrintOptionsCheck StorePrintOptions(const std::string& scaleText, const std::string& marginText,
                                     TDisplaySettings& settings) {
    // ReadSettingValue returns 0 for success, otherwise the number of the message to show. With
    // scale "2" and margin "60" the scale is stored, then the margin fails with control 908.
    if (const int message = ReadSettingValue(scaleText, kPrintScaleRange, settings.printScale)) {
        return {false, idScaleEdit, message};
    }
    if (const int message = ReadSettingValue(marginText, kPrintMarginRange, settings.printMargin)) {
        return {false, idMarginEdit, message};
    }
    return {};
}

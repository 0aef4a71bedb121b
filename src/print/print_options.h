#pragma once
// The scale factor and the margin of the printer options: how they are shown and checked.

#include <string>

struct TDisplaySettings;

enum : int {
    idScaleEdit = 905,
    idMarginEdit = 908,
    idPrintButton = 903,
};

// Three decimals, right-aligned to ten characters.
std::string FormatPrintOption(double value);

struct TPrintOptionsCheck {
    bool ok = true;
    // The edit box that failed and the message to show.
    int control = 0;
    int message = 0;
};

// Checks the scale factor (0.05 to 10) before the margin (0 to 50); a comma counts as the
// point. A valid value is stored at once, even when the other one then fails.
TPrintOptionsCheck StorePrintOptions(const std::string& scaleText, const std::string& marginText,
                                     TDisplaySettings& settings);

#pragma once
// The values the display settings may take: the bounds (both included) that their dialogs
// enforce, which a settings file read from disk must keep to as well.

#include <string>

struct TSettingRange {
    double low, high;
};

// A value typed into a settings dialog (a comma counts as the point): 0 with the value stored,
// or the message for text that is no number (576) or outside the range (577).
int ReadSettingValue(const std::string& text, TSettingRange range, double& value);

inline constexpr TSettingRange kZoomFactorRange{1, 10};
inline constexpr TSettingRange kPointSizeRange{1, 10};
inline constexpr TSettingRange kCatchRangeRange{1, 10};
inline constexpr TSettingRange kAngleArcRadiusRange{5, 50};
inline constexpr TSettingRange kAngleToleranceDegreesRange{0.00001, 10};
inline constexpr TSettingRange kLocusPointSpacingRange{1, 20};
inline constexpr TSettingRange kPrintScaleRange{0.05, 10};
inline constexpr TSettingRange kPrintMarginRange{0, 50};

#pragma once
// The rules of the options dialog OPTIONEN without its widgets: what its six boxes and three
// check boxes show, and how their contents are checked and stored into the live settings.

#include <array>
#include <string>

struct TDisplaySettings;
class TMessageBox;

constexpr int optionBoxCount = 6;
// Controls 401 to 406, checked in this order.
constexpr int firstOptionBox = 401;

struct TOptionsForm {
    std::array<std::string, optionBoxCount> boxes;  // texts of 401 … 406
    bool angleOrientation = false;                  // 407
    bool autoDeleteLoci = false;                    // 408
    bool noErasures = false;                        // 410
};

// Each box right-aligned in ten characters: zoom factor and angle tolerance (in degrees) with
// three decimals, arc radius and locus spacing with none.
TOptionsForm OptionsForm(const TDisplaySettings& settings);

// Stores box after box; at the first text that is no number or lies outside its range it
// reports that and returns the box's control. The boxes before it stay stored. 0 when every
// value and the check boxes are stored.
int StoreOptions(const TOptionsForm& form, TDisplaySettings& settings, TMessageBox& box);

// Button 237: stores the form and saves the live values as "USER", then reports the outcome.
// Returns the refused control as StoreOptions does, else 0.
int SaveUserOptions(const TOptionsForm& form, const std::string& iniPath,
                    TDisplaySettings& settings, TMessageBox& box);

#pragma once
// The macro files that carry over from one run to the next: section "MAKROS" of the settings
// file, keys "Makro01", "Makro02", … each holding the full path of a MAK file.

#include <string>

class TMacroFileAccess;
class TMessageBox;

// The key of the n-th file, counted from 1: "Makro01" … "Makro99".
std::string MacroListKey(int n);
constexpr int maxMacroListKeys = 99;

// Loads the listed files up to the first empty key; a file that does not exist is reported
// with its name as caption and skipped.
void LoadMacroFileList(const std::string& iniPath, TMacroFileAccess& macros, TMessageBox& box);

enum class TMacroListSave {
    Saved,
    // The user cancelled, or a macro could not be written: the program must not close.
    CloseCancelled,
};

// Rewrites the section from the macro list, offering to save every macro that was never
// saved.
TMacroListSave SaveMacroFileList(const std::string& iniPath, TMacroFileAccess& macros,
                                 TMessageBox& box);

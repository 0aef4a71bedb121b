/*
 * Keeps the list of macro files in the settings file, under numbered keys of one section. Loading
 * walks the keys in order and passes each existing file to the macro list; saving rewrites the
 * section from the macros in memory and first offers to save those that have never been written.
 * The user can cancel there, and the caller learns it from the result.
 */
#include "settings/macro_file_list.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/messagebox.h"
#include "platform/profile.h"
#include "settings/macro_file_access.h"
#include "settings/path_names.h"

namespace {

const char section[] = "MAKROS";
constexpr std::size_t valueCapacity = 254;

std::string SaveQuestion(const std::string& name) {
    return "Das Makro \"" + name +
           "\" ist noch nicht gespeichert !\nWollen Sie es jetzt abspeichern ? ";
}

// False when the user cancels or the macro cannot be written; closing must then stop, or the
// macro would be lost.
bool OfferSave(int index, TMacroFileAccess& macros, TMessageBox& box) {
    const int answer = box.Show(SaveQuestion(macros.MacroName(index)), "Achtung !",
                                MB_YESNOCANCEL | MB_ICONQUESTION);
    // No lets closing go on without saving this macro; any answer other than yes or no stops it.
    if (answer == IDNO) {
        return true;
    }
    if (answer != IDYES) {
        return false;
    }
    const auto path =
        macros.AskSaveFileName("Makro speichern", "*.MAK", macros.MacroFileName(index));
    // A cancelled file dialog gives an empty path, which counts as a refusal like a failed write.
    return path && macros.SaveMacro(index, *path);
}

}  // namespace

std::string MacroListKey(int n) {
    char key[16];
    // Two digits with a leading zero: 1 gives "Makro01".
    std::snprintf(key, sizeof key, "Makro%02d", n);
    return key;
}

void LoadMacroFileList(const std::string& iniPath, TMacroFileAccess& macros, TMessageBox& box) {
    for (int n = 1; n <= maxMacroListKeys; ++n) {
        const std::string value =
            GetProfileString(iniPath, section, MacroListKey(n), "", valueCapacity);
        // The first missing or empty key ends the list, so the keys must be numbered without gaps.
        if (value.empty()) {
            break;
        }
        const std::string path = SlashPath(value);
        std::error_code ec;
        // With the error code the check does not throw; a path that cannot be examined is reported
        // as missing, and the next key follows.
        if (std::filesystem::is_regular_file(path, ec)) {
            macros.LoadMacroFile(path);
        } else {
            box.Show("Diese Makrodatei konnte nicht gefunden werden !", path, MB_OK | MB_ICONSTOP);
        }
    }
}

TMacroListSave SaveMacroFileList(const std::string& iniPath, TMacroFileAccess& macros,
                                 TMessageBox& box) {
    // Removes the old keys first, or a shorter list would leave entries of the longer one behind
    // it.
    DeleteProfileSection(iniPath, section);
    int written = 0;
    for (int i = 0; i < macros.MacroCount(); ++i) {
        if (!macros.MacroEverSaved(i) && !OfferSave(i, macros, box)) {
            return TMacroListSave::CloseCancelled;
        }
        // Read only after OfferSave, because saving gives the macro its file name.
        const std::string file = macros.MacroFileName(i);
        // The number advances only for a macro that is written, so one without a file leaves no
        // gap that would end loading early. Macros beyond maxMacroListKeys are not listed.
        if (!file.empty() && written < maxMacroListKeys) {
            WriteProfileString(iniPath, section, MacroListKey(++written), file);
        }
    }
    return TMacroListSave::Saved;
}

/*
 * Forwards the calls of the settings layer to the macro list, the MAK file functions and the host,
 * and keeps no copies. An index must lie between 0 and MacroCount() − 1, since At does not check
 * it, and it may name another macro once the list has changed.
 */
#include "macros/macro_file_access.h"

#include "macros/macro_host.h"
#include "macros/macro_list.h"
#include "macros/mak_file.h"

// The leading :: is needed because this member hides the free function of the same name.
void TMacroListFiles::LoadMacroFile(const std::string& path) {
    ::LoadMacroFile(list_, path, host_.Messages());
}

int TMacroListFiles::MacroCount() const {
    return list_.Count();
}

std::string TMacroListFiles::MacroName(int index) const {
    return list_.At(index)->name;
}

std::string TMacroListFiles::MacroFileName(int index) const {
    return list_.At(index)->fileName.value_or(std::string());
}

bool TMacroListFiles::MacroEverSaved(int index) const {
    return list_.At(index)->saved;
}

std::optional<std::string> TMacroListFiles::AskSaveFileName(const std::string& caption,
                                                            const std::string& pattern,
                                                            const std::string& proposal) {
    return host_.AskFileName(caption, pattern, proposal, true);
}

bool TMacroListFiles::SaveMacro(int index, const std::string& path) {
    return SaveMacroFile(*list_.At(index), path, host_.Messages());
}

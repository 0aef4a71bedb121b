/*
 * Manages the owned macros and their menu entries as two separate vectors, tied together by the
 * command number and not by position. A created macro has no entry until AddMenuEntry is called
 * for it, while AddLoaded adds one at once. Changes to the entries end in MenuChanged, which does
 * nothing until a callback is set.
 */
#include "macros/macro_list.h"

#include <algorithm>

int TMacroList::IndexOf(const TMacro& macro) const {
    for (int i = 0; i < Count(); ++i) {
        if (At(i) == &macro) {
            return i;
        }
    }
    return -1;
}

std::int16_t TMacroList::FreeCommandNumber() const {
    // Numbers of removed macros are used again: with 170 and 172 taken, the result is 171. The
    // range has room for 30 macros.
    for (std::int16_t n = kFirstMacroCommand; n <= kLastMacroCommand; ++n) {
        if (FindMacroByNumber(n) < 0) {
            return n;
        }
    }
    return 0;
}

int TMacroList::FindMacroByNumber(int command) const {
    // Also keeps 0 from finding a macro that got no command number.
    if (command < kFirstMacroCommand || command > kLastMacroCommand) {
        return -1;
    }
    for (int i = 0; i < Count(); ++i) {
        if (At(i)->commandNumber == command) {
            return i;
        }
    }
    return -1;
}

TMacro& TMacroList::Create(const std::string& name, const std::string& help) {
    macros_.push_back(std::make_unique<TMacro>(name, help, FreeCommandNumber()));
    return *macros_.back();
}

bool TMacroList::AddLoaded(std::unique_ptr<TMacro> macro, const std::string& path) {
    // The macro is not in the list yet, so a number it brought along does not count as taken and
    // is simply replaced.
    macro->commandNumber = FreeCommandNumber();
    if (macro->commandNumber == 0) {
        return false;
    }
    macro->fileName = path;
    macro->saved = true;
    macros_.push_back(std::move(macro));
    AddMenuEntry(*macros_.back());
    return true;
}

void TMacroList::AddMenuEntry(const TMacro& macro) {
    // A command 0 would be no command at all.
    if (macro.commandNumber == 0) {
        return;
    }
    menu_.push_back({macro.commandNumber, macro.name});
    MenuChanged();
}

void TMacroList::RenameMenuEntry(const TMacro& macro) {
    for (auto& entry : menu_) {
        if (entry.command == macro.commandNumber && macro.commandNumber != 0) {
            entry.text = macro.name;
            MenuChanged();
        }
    }
}

void TMacroList::Remove(int index) {
    if (index < 0 || index >= Count()) {
        return;
    }
    // Copied before the erase below, which destroys the macro.
    const std::int16_t command = At(index)->commandNumber;
    const auto entry = std::find_if(menu_.begin(), menu_.end(),
                                    [&](const TMacroMenuEntry& e) { return e.command == command; });
    macros_.erase(macros_.begin() + index);
    if (entry != menu_.end() && command != 0) {
        menu_.erase(entry);
        MenuChanged();
    }
}

void TMacroList::MenuChanged() {
    if (menuChanged_) {
        menuChanged_();
    }
}

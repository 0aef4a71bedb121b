/*
 * Carries out the decisions behind the macro dialogs on plain values, so the dialogs pass in
 * names, indexes and texts and the user hears of a wrong choice through the given message box.
 */
#include "macros/macro_dialog_rules.h"

#include "macros/macro_list.h"
#include "platform/cp1252.h"
#include "platform/messagebox.h"

std::vector<std::string> TMacroChoice::Names(const TMacroList& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.Count(); ++i) {
        names.push_back(list.At(i)->name);
    }
    return names;
}

int TMacroChoice::Okay(int entry, TMessageBox& box) const {
    // With an empty list InitialEntry gives 0 − 1 = −1, which is refused here just like a missing
    // selection.
    if (entry < 0 || entry >= static_cast<int>(names_.size())) {
        box.Show("Sie müssen eines der Makros in der Liste markieren!", "Achtung !",
                 MB_OK | MB_ICONSTOP);
        return -1;
    }
    return entry;
}

void ApplyMacroTexts(TMacro& macro, const std::string& name, const std::string& help) {
    macro.name = Utf8Left(name, kMaxMacroText);
    macro.helpText = Utf8Left(help, kMaxMacroText);
}

std::string MacroHelpTitle(const TMacro& macro) {
    return "Hilfe zum Makro \"" + macro.name + "\"";
}

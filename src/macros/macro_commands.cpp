/*
 * Runs the menu commands on the macro list, asking the host for every dialog. ChooseMacro comes
 * first where a command needs a macro, and its index is valid only until the list changes.
 */
#include "macros/macro_commands.h"

#include "macros/macro_dialog_rules.h"
#include "macros/macro_host.h"
#include "macros/macro_list.h"
#include "macros/mak_file.h"
#include "platform/messagebox.h"
#include "platform/strings.h"

int TMacroCommands::ChooseMacro() {
    if (list_.Count() == 0) {
        MessageByNumber(host_.Messages(), 486, 528, MB_OK | MB_ICONSTOP);
        return -1;
    }
    if (list_.Count() == 1) {
        return 0;
    }
    const int chosen = host_.ChooseMacroDialog(TMacroChoice::Names(list_));
    // The position in the list of names is used as the list index; a value outside the list
    // becomes −1, like Cancel.
    return chosen >= 0 && chosen < list_.Count() ? chosen : -1;
}

void TMacroCommands::Load() {
    if (const auto path = host_.AskFileName("Makro laden", "*.MAK", "", false)) {
        LoadMacroFile(list_, *path, host_.Messages());
    }
}

void TMacroCommands::Save() {
    const int index = ChooseMacro();
    if (index < 0) {
        return;
    }
    TMacro& macro = *list_.At(index);
    // Proposes the file the macro belongs to, or an empty name if it has none yet. Without a path
    // nothing is written.
    if (const auto path = host_.AskFileName("Makro speichern", "*.MAK",
                                            macro.fileName.value_or(std::string()), true)) {
        SaveMacroFile(macro, *path, host_.Messages());
    }
}

void TMacroCommands::Delete() {
    // Remove also receives −1 when no macro was chosen.
    list_.Remove(ChooseMacro());
}

void TMacroCommands::EditDescription() {
    const int index = ChooseMacro();
    if (index < 0) {
        return;
    }
    TMacro& macro = *list_.At(index);
    if (host_.EditMacroTexts(macro)) {
        // The name may have changed, and the menu shows it.
        list_.RenameMenuEntry(macro);
        // The file holds the old texts now; closing offers to save again.
        macro.saved = false;
    }
}

void TMacroCommands::ShowHelp(int index) {
    if (index >= 0 && index < list_.Count()) {
        list_.currentIndex = index;
        host_.ShowMacroHelp(MacroHelpTitle(*list_.At(index)), list_.At(index)->helpText);
    }
}

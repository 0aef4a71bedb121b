/*
 * Builds the command texts that create a program item and runs the dialog in which the user
 * chooses it. When the dialog cannot open, a hint takes its place and the step counts as passed
 * over.
 */
#include "install/program_items.h"

#include "install/icon_data.h"
#include "install/install_front.h"
#include "install/install_texts.h"
#include "install/program_manager.h"
#include "platform/messagebox.h"

std::string ItemCommandLine(const TInstallFile& row) {
    const std::string file = row.targetDir + row.key;
    return row.opener.empty() ? file : row.opener + " " + file;
}

bool CreateProgramItem(TProgramManager& manager, const std::string& group,
                       const std::string& commandLine, const std::string& title) {
    // The order matters: AddItem names no group, so it depends on the two commands before it.
    return manager.Execute("[CreateGroup(\"" + group + "\")]\r\n") &&
           manager.Execute("[ShowGroup(\"" + group + "\", 1)]\r\n") &&
           manager.Execute("[AddItem(\"" + commandLine + "\", \"" + title + "\")]\r\n");
}

// noGroupStep is written only when the dialog does not open, so the caller must set it to false
// beforehand.
bool CreateProgramItems(TInstallFront& front, const std::vector<TInstallFile>& files,
                        const std::string& productName, bool& noGroupStep) {
    TIconData dialog(files, productName, front.ProgramManager(), front.Box());
    if (dialog.Open()) {
        const bool created = front.RunIconData(dialog) == IDOK;
        // Lets pending events, such as those from closing the dialog, be handled before the next
        // message.
        front.ProcessMessages();
        return created;
    }
    // Without groups the dialog ends at once with OK; the user only gets a hint.
    noGroupStep = true;
    front.Box().Show(std::string(kTextNoGroups), std::string(kCaptionNewSystem),
                     MB_OK | MB_ICONINFORMATION);
    return true;
}

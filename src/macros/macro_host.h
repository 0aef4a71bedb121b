#pragma once
// What the macro commands, recording and execution need of the windows: message boxes, the
// file dialog, the macro dialogs and the small window OKAY_FERTIG. The application implements
// it; tests script it.

#include <optional>
#include <string>
#include <vector>

class TMacro;
class TMessageBox;

class TMacroHost {
  public:
    virtual ~TMacroHost() = default;

    virtual TMessageBox& Messages() = 0;
    // DATEI_WAHL with this caption and type list, starting from proposal; for saving it asks
    // before an existing file is replaced, for loading the file must exist. Empty after Cancel.
    virtual std::optional<std::string> AskFileName(const std::string& caption,
                                                   const std::string& pattern,
                                                   const std::string& proposal, bool forSave) = 0;
    // AUSWAHL in its macro variant over these names (see TMacroChoice); the chosen index, or −1
    // after Cancel.
    virtual int ChooseMacroDialog(const std::vector<std::string>& names) = 0;
    // MAKROTEXTE on the macro; on OK the dialog has applied the texts with ApplyMacroTexts.
    virtual bool EditMacroTexts(TMacro& macro) = 0;
    // MAKRO_HILFE with its window title and the help text.
    virtual void ShowMacroHelp(const std::string& title, const std::string& text) = 0;
    // OKAY_FERTIG shown with this caption, or hidden.
    virtual void ShowReady(const std::string& caption) = 0;
    virtual void HideReady() = 0;
    // The picking is over: the blink timer stops and the normal cursor is set.
    virtual void EndPicking() = 0;
};

#pragma once
// The macro commands' windows in the running program: the main window's message boxes and
// OKAY_FERTIG, DATEI_WAHL and the macro dialogs, each opened with the running command as its
// help topic.

#include "macros/macro_host.h"

class TMainWindow;

class TQtMacroHost : public TMacroHost {
  public:
    explicit TQtMacroHost(TMainWindow& window) : window_(window) {}

    TMessageBox& Messages() override;
    std::optional<std::string> AskFileName(const std::string& caption, const std::string& pattern,
                                           const std::string& proposal, bool forSave) override;
    int ChooseMacroDialog(const std::vector<std::string>& names) override;
    bool EditMacroTexts(TMacro& macro) override;
    void ShowMacroHelp(const std::string& title, const std::string& text) override;
    void ShowReady(const std::string& caption) override;
    void HideReady() override;
    void EndPicking() override;

  private:
    int Mode() const;

    TMainWindow& window_;
};

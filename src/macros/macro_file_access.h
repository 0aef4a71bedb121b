#pragma once
// The macro list as the settings layer's list of macro files sees it.

#include "settings/macro_file_access.h"

class TMacroHost;
class TMacroList;

class TMacroListFiles : public TMacroFileAccess {
  public:
    TMacroListFiles(TMacroList& list, TMacroHost& host) : list_(list), host_(host) {}

    void LoadMacroFile(const std::string& path) override;
    int MacroCount() const override;
    std::string MacroName(int index) const override;
    std::string MacroFileName(int index) const override;
    // A macro whose last write failed, or whose texts were edited after it, counts as unsaved.
    bool MacroEverSaved(int index) const override;
    std::optional<std::string> AskSaveFileName(const std::string& caption,
                                               const std::string& pattern,
                                               const std::string& proposal) override;
    bool SaveMacro(int index, const std::string& path) override;

  private:
    TMacroList& list_;
    TMacroHost& host_;
};

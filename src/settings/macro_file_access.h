#pragma once
// What the list of macro files in the settings file needs of the program's macro list.

#include <optional>
#include <string>

class TMacroFileAccess {
  public:
    virtual ~TMacroFileAccess() = default;

    // Loads the MAK file into the macro list, which adds its menu entry and reports a file it
    // cannot read.
    virtual void LoadMacroFile(const std::string& path) = 0;

    virtual int MacroCount() const = 0;
    virtual std::string MacroName(int index) const = 0;
    // The file the macro was loaded from or saved to; empty for none.
    virtual std::string MacroFileName(int index) const = 0;
    // False while the macro has never been written to a file.
    virtual bool MacroEverSaved(int index) const = 0;

    // The file dialog for a new file name; empty when it was cancelled.
    virtual std::optional<std::string> AskSaveFileName(const std::string& caption,
                                                       const std::string& pattern,
                                                       const std::string& proposal) = 0;
    // Writes the macro to path, which becomes its file name; false when writing failed (the
    // macro list has then reported it).
    virtual bool SaveMacro(int index, const std::string& path) = 0;
};

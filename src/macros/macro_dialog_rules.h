#pragma once
// The rules of the macro dialogs that need no widget: AUSWAHL in its macro variant, MAKROTEXTE
// and MAKRO_HILFE.

#include <string>
#include <vector>

class TMacro;
class TMacroList;
class TMessageBox;

inline constexpr const char* macroChoiceCaption = "Makro auswählen";
inline constexpr const char* macroTextsCaption = "Makro-Beschreibung";
constexpr std::size_t kMaxMacroText = 1024;

// AUSWAHL, macro variant: the names in list order; the last entry is selected on opening.
class TMacroChoice {
  public:
    explicit TMacroChoice(std::vector<std::string> names) : names_(std::move(names)) {}
    static std::vector<std::string> Names(const TMacroList& list);

    const std::vector<std::string>& Entries() const { return names_; }
    int InitialEntry() const { return static_cast<int>(names_.size()) - 1; }
    // "&Okay": the entry's list index; −1 after telling that an entry must be marked (the
    // dialog stays open).
    int Okay(int entry, TMessageBox& box) const;

  private:
    std::vector<std::string> names_;
};

// MAKROTEXTE's "&Okay": name and help text, each cut to 1024 characters (the boxes hold no more).
void ApplyMacroTexts(TMacro& macro, const std::string& name, const std::string& help);

// The window title of MAKRO_HILFE.
std::string MacroHelpTitle(const TMacro& macro);

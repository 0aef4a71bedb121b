#pragma once
// The commands of the Makro pop-up that work on the macro list: load (143), save (144), delete
// (142), edit the description (147), and the macro help.

class TMacroHost;
class TMacroList;

class TMacroCommands {
  public:
    TMacroCommands(TMacroList& list, TMacroHost& host) : list_(list), host_(host) {}

    // No macro: 486 and −1; one: that one; several: the choice dialog (−1 after Cancel).
    int ChooseMacro();
    void Load();
    void Save();
    void Delete();
    void EditDescription();
    // MAKRO_HILFE for the macro with that list index.
    void ShowHelp(int index);

  private:
    TMacroList& list_;
    TMacroHost& host_;
};

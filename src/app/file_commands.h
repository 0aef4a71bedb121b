#pragma once
// The drawing window's file commands: new drawing (101), load (102), save (103) and save as
// (104), with their questions and messages around the GEO reading and writing.

#include <string>

class TMainWindow;

class TFileCommands {
  public:
    explicit TFileCommands(TMainWindow& window) : window_(window) {}

    // False for a command that is not one of the four.
    bool Command(int command);

    void NewDrawing();
    void Load();
    // True when the drawing was written to its GEO file.
    bool Save();
    bool SaveAs();

  private:
    // DATEI_WAHL with the command as the running mode, so that F1 shows its topic.
    bool AskFileName(int command, int caption, const char* types, bool forSave, std::string& name);

    TMainWindow& window_;
};

#pragma once
// The macro commands in the mode machinery: recording (mode 141) with its two pick phases and
// the "&Okay, fertig !" button, execution (mode 145) with one pick per start object, the macro
// list commands 142, 143, 144 and 147, the macro help and Ctrl+M. Everything else goes on to
// the construction modes behind.

#include <optional>
#include <utility>

#include "construct/command_modes.h"
#include "macros/macro_commands.h"
#include "macros/macro_recorder.h"
#include "macros/macro_runner.h"

class TConstructDialogs;
class TGeoDocument;
class THost;
class TInteraction;
class TMacroHost;
class TMacroList;

class TMacroModes : public TCommandModes {
  public:
    TMacroModes(TCommandModes& inner, TInteraction& core, THost& host, TGeoDocument& document,
                TConstructDialogs& dialogs, TMacroList& list, TMacroHost& macroHost);

    bool Command(int command) override;
    void RunMacro(int index) override;
    void MacroHelp(int index) override;
    void Press(const TMouseEvent& event) override;
    void Move(const TMouseEvent& event) override;
    void Release(const TMouseEvent& event) override;
    void DoubleClick(const TMouseEvent& event, bool right) override;
    void Key(int key, int keys) override;
    void KeyUp(int key, int keys) override;
    int PickCategory() const override;
    void Escape() override;
    bool Reenter(int command) override { return inner_.Reenter(command); }

    // UM_READY: the "&Okay, fertig !" button; false when no recording waits for it.
    bool Ready();
    // During execution: the number of the start object to pick next (from 1) and its category.
    std::pair<int, int> NextStartObject() const;

  private:
    bool InMacroMode() const;
    // The object a click in a macro mode picks, 0 for none.
    std::int16_t Pick(const TMouseEvent& event, int category);
    void BeginMacroMode(int mode, int prompt);
    // The end of a macro mode: the marks go and the window is drawn anew.
    void EndMacroMode();
    // A list command opens its dialogs with its own number as the running mode.
    void ListCommand(int command);

    TCommandModes& inner_;
    TInteraction& core_;
    THost& host_;
    TGeoDocument& document_;
    TConstructDialogs& dialogs_;
    TMacroList& list_;
    TMacroHost& macroHost_;
    TMacroCommands commands_;
    // Made on the drawing of the moment, which a new or loaded drawing replaces.
    std::optional<TMacroRecorder> recorder_;
    std::optional<TMacroRunner> runner_;
    int lastMacro_ = -1;
    int startPicks_ = 0;
};

#pragma once
// The command modes of the construction commands, plugged into the interaction. The
// interaction itself keeps the idle drag mode, the view commands, Escape and the end of a
// mode; the mode table, picking, completion and the drawing window's own file, edit and macro
// commands live behind this interface.

struct TMouseEvent {
    int x = 0;
    int y = 0;
    int keys = 0;  // MK_SHIFT, MK_CONTROL
};

class TCommandModes {
  public:
    virtual ~TCommandModes() = default;

    // Carries out a command that reached the drawing window, or enters its mode; false when
    // it has no entry here.
    virtual bool Command(int command) = 0;
    // Starting the macro with that list index (UM_RUNMACRO), or showing its help
    // (UM_MACROHELP).
    virtual void RunMacro(int index) = 0;
    virtual void MacroHelp(int index) = 0;
    // The left button in a mode entered here (the button-down flag is kept by the caller).
    virtual void Press(const TMouseEvent& event) = 0;
    virtual void Move(const TMouseEvent& event) = 0;
    virtual void Release(const TMouseEvent& event) = 0;
    // A double click of the left or right button, in idle mode or in a mode entered here.
    virtual void DoubleClick(const TMouseEvent& event, bool right) = 0;
    // A key that the interaction does not handle itself: in idle mode, or in a mode entered
    // here. Key releases in a mode entered here.
    virtual void Key(int key, int keys) = 0;
    virtual void KeyUp(int key, int keys) = 0;
    // The category of the next pick slot, for the objects under the mouse; 0 when the mode
    // picks nothing.
    virtual int PickCategory() const = 0;
    // The steps of Escape that belong to the running mode, before the mode ends.
    virtual void Escape() = 0;
    // Repeat: a command that asked for a value enters its mode again with that value; false
    // when the command is simply carried out once more.
    virtual bool Reenter(int /*command*/) { return false; }
};

#pragma once
// What the interaction needs of the windows around it. The application implements it with its
// main window, drawing window, status bar and toolbar; tests script it.

#include <string_view>

class TDC;
class TMessageBox;
class TTimer;

// The cursors of the drawing window.
enum class TCursorShape {
    Arrow,
    Wait,
    KreuzKreis,  // an object is under the cross
    Zange,       // a draggable object is under the mouse
    Kreuz,       // picking, nothing under the mouse
    Hand,        // dragging or moving
    HilfePfeil,  // help cursor
};

class THost {
  public:
    virtual ~THost() = default;

    // Prompt n (text 400 + n) in status field 1, as the main window forms it.
    virtual void ShowPrompt(int prompt) = 0;
    virtual int StatusBarWidth() = 0;
    // Width of " x: -888.8 y: -888.8 " in the status bar font.
    virtual int CoordFieldWidth() = 0;
    virtual bool SetStatusFieldStart(int field, int x) = 0;
    virtual bool SetStatusFieldText(int field, std::string_view text) = 0;
    virtual bool CloseStatusField(int field) = 0;

    virtual void SetCursor(TCursorShape shape) = 0;
    virtual TMessageBox& Messages() = 0;

    virtual int ToolbarPage() = 0;
    virtual void SetToolbarPage(int page) = 0;
    // The down button of the form and colour page's group, 0 if none.
    virtual int ToolbarSelection(int group) = 0;
    // Releases the toolbar button of the command that ended.
    virtual void ResetToolButton() = 0;

    // A help request with a context number and a help command (HELP_CONTEXT …).
    virtual void ShowHelp(int context, unsigned command) = 0;

    // The drawing window's context, which paints into the backing image.
    virtual TDC& Screen() = 0;
    // Clears the window and draws everything now.
    virtual void Repaint() = 0;
    // Draws everything at the next paint; erase clears the window first.
    virtual void Invalidate(bool erase) = 0;
    virtual void CaptureMouse(bool on) = 0;
    // Hands the command to the drawing window once the current event is done.
    virtual void PostCommand(int command) = 0;
    virtual TTimer& BlinkTimer() = 0;
    // The values of the watched terms may have changed (the TERM_WERTE dialog recomputes).
    virtual void WatchedValuesChanged() = 0;
};

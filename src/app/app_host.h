#pragma once
// The interaction's host in the running program: prompts, status fields, toolbar and help go
// to the main window, painting, cursor and mouse capture to the drawing window.

#include "construct/host.h"

class TMainWindow;

class TAppHost : public THost {
  public:
    explicit TAppHost(TMainWindow& window) : window_(window) {}

    void ShowPrompt(int prompt) override;
    int StatusBarWidth() override;
    int CoordFieldWidth() override;
    bool SetStatusFieldStart(int field, int x) override;
    bool SetStatusFieldText(int field, std::string_view text) override;
    bool CloseStatusField(int field) override;
    void SetCursor(TCursorShape shape) override;
    TMessageBox& Messages() override;
    int ToolbarPage() override;
    void SetToolbarPage(int page) override;
    int ToolbarSelection(int group) override;
    void ResetToolButton() override;
    void ShowHelp(int context, unsigned command) override;
    TDC& Screen() override;
    void Repaint() override;
    void Invalidate(bool erase) override;
    void CaptureMouse(bool on) override;
    void PostCommand(int command) override;
    TTimer& BlinkTimer() override;
    void WatchedValuesChanged() override;

  private:
    TMainWindow& window_;
};

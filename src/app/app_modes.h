#pragma once
// The program's own commands in front of the command modes: what needs the program's windows
// (files, printing, clipboard, settings dialogs) is carried out here, everything else is
// passed on unchanged.

#include <functional>
#include <utility>

#include "construct/command_modes.h"

class TAppModes : public TCommandModes {
  public:
    // command: true when it carried the command out.
    TAppModes(TCommandModes& inner, std::function<bool(int command)> command)
        : inner_(inner), command_(std::move(command)) {}

    bool Command(int command) override { return command_(command) || inner_.Command(command); }
    void RunMacro(int index) override { inner_.RunMacro(index); }
    void MacroHelp(int index) override { inner_.MacroHelp(index); }
    void Press(const TMouseEvent& event) override { inner_.Press(event); }
    void Move(const TMouseEvent& event) override { inner_.Move(event); }
    void Release(const TMouseEvent& event) override { inner_.Release(event); }
    void DoubleClick(const TMouseEvent& event, bool right) override {
        inner_.DoubleClick(event, right);
    }
    void Key(int key, int keys) override { inner_.Key(key, keys); }
    void KeyUp(int key, int keys) override { inner_.KeyUp(key, keys); }
    int PickCategory() const override { return inner_.PickCategory(); }
    void Escape() override { inner_.Escape(); }
    bool Reenter(int command) override { return inner_.Reenter(command); }

  private:
    TCommandModes& inner_;
    std::function<bool(int command)> command_;
};

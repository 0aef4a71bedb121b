#pragma once
// The macros the program holds, in the order they were created or loaded, with the menu
// entries through which they run. A macro runs under a command number from 170 to 199.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "macros/macro.h"

constexpr std::int16_t kFirstMacroCommand = 170;
constexpr std::int16_t kLastMacroCommand = 199;

// One entry behind the separator of the Makro pop-up.
struct TMacroMenuEntry {
    std::int16_t command = 0;
    std::string text;
};

class TMacroList {
  public:
    int Count() const { return static_cast<int>(macros_.size()); }
    TMacro* At(int i) const { return macros_[static_cast<std::size_t>(i)].get(); }
    int IndexOf(const TMacro& macro) const;

    // The lowest number from 170 to 199 that no macro holds; 0 when all are taken.
    std::int16_t FreeCommandNumber() const;
    // The list index of the macro with that command number, or −1.
    int FindMacroByNumber(int command) const;

    // A new macro with a free command number, appended without a menu entry.
    TMacro& Create(const std::string& name, const std::string& help);
    // A macro read from a MAK file: it takes a free command number, its file name and its menu
    // entry. False, and the macro is dropped, when no number is free.
    bool AddLoaded(std::unique_ptr<TMacro> macro, const std::string& path);
    // Appends the macro's menu entry (a macro without a command number gets none).
    void AddMenuEntry(const TMacro& macro);
    // The macro's entry shows its name again.
    void RenameMenuEntry(const TMacro& macro);
    // Removes the macro with its menu entry and frees it.
    void Remove(int index);

    // What the Makro pop-up shows behind its separator, in menu order.
    const std::vector<TMacroMenuEntry>& MenuEntries() const { return menu_; }
    // Called after every change of the entries, so the main window can rebuild them and
    // redraw its menu bar.
    void SetMenuChanged(std::function<void()> changed) { menuChanged_ = std::move(changed); }

    // The macro that is being run or whose help or listing is shown.
    int currentIndex = 0;

  private:
    void MenuChanged();

    std::vector<std::unique_ptr<TMacro>> macros_;
    std::vector<TMacroMenuEntry> menu_;
    std::function<void()> menuChanged_;
};

#pragma once
// What a message box of a given type word shows: its buttons with their German texts, the
// default button, the button that Escape presses, and the icon.

#include <string>
#include <vector>

enum class TBoxIcon { None, Stop, Question, Exclamation, Information };

struct TBoxButton {
    int id = 0;  // IDOK … IDNO
    std::string text;
    friend bool operator==(const TBoxButton&, const TBoxButton&) = default;
};

struct TMessageBoxLayout {
    std::vector<TBoxButton> buttons;  // left to right
    int defaultId = 0;
    int escapeId = 0;  // 0: Escape and closing the box do nothing
    TBoxIcon icon = TBoxIcon::None;
};

// An unknown button group shows "OK" alone; a default button beyond the group is the first.
TMessageBoxLayout MessageBoxLayout(unsigned type);

#pragma once
// The menu HAUPTMENUE: eight pop-ups of items with their command numbers and texts ("&" marks
// the access key), separators between groups.

#include <span>

struct TMenuItem {
    int command;       // 0 for a separator
    const char* text;  // null for a separator
};

struct TMenuPopup {
    const char* text;
    std::span<const TMenuItem> items;
};

std::span<const TMenuPopup> MainMenuTable();

// The pop-up that receives an item per loaded macro, at its end.
constexpr int macroPopupIndex = 5;

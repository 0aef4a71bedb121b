#pragma once
// The buttons of one toolbar page: their places and the down states of their groups. Knows
// nothing of pictures or windows; the widget redraws the buttons each operation reports.

#include <cstdint>
#include <vector>

#include "ui/tool_bar_data.h"

struct TToolButton {
    int group = 0;
    int x = 0;  // kHiddenX when hidden
    bool visible = true;
    bool enabled = true;  // whether a down button shows its pressed look
    bool isDefault = false;
    bool down = false;
    bool overlay = false;  // pressed look by the overlay picture instead of inversion
};

class TToolBarPage {
  public:
    static constexpr int kHiddenX = 32767;

    // Laid out with every button visible.
    TToolBarPage(std::vector<TToolBarEntry> entries, int buttonWidth);

    int Count() const { return static_cast<int>(buttons_.size()); }
    bool Has(int b) const { return b >= 1 && b <= Count(); }
    // Button b, 1-based; b must exist.
    const TToolButton& Button(int b) const { return buttons_[b - 1]; }

    // Places the buttons that bit b − 1 of mask shows and resets every state to its entry's
    // flags. A hidden run of buttons leaves the largest of its gaps before the next one.
    void Layout(std::uint32_t mask);

    // Each returns the buttons whose down state or look changed.
    // Pressing releases the other down buttons of the group.
    std::vector<int> Press(int b);
    // Releasing lets the group's default go down again, so a radio group keeps a choice.
    std::vector<int> Release(int b);
    std::vector<int> SetGroupEnabled(int group, bool enabled);

    // The last down button of the group, 0 when none.
    int DownInGroup(int group) const;
    // Bit 0 down, bit 1 default, bit 2 enabled; 0 for a button that does not exist.
    int State(int b) const;

  private:
    std::vector<TToolBarEntry> entries_;
    std::vector<TToolButton> buttons_;
    int buttonWidth_;
};

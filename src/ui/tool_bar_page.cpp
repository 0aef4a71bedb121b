/*
 * Keeps two parallel lists for one page: the entries as read, which stay fixed, and the buttons,
 * whose place and state change. Layout rebuilds the buttons from the entries, so it also discards
 * earlier presses. Press and Release then move the down state within a group and report which
 * buttons to redraw.
 */
#include "ui/tool_bar_page.h"

#include <algorithm>
#include <utility>

TToolBarPage::TToolBarPage(std::vector<TToolBarEntry> entries, int buttonWidth)
    : entries_(std::move(entries)), buttons_(entries_.size()), buttonWidth_(buttonWidth) {
    Layout(0xFFFFFFFF);
}

void TToolBarPage::Layout(std::uint32_t mask) {
    int runningX = 0;
    for (int i = 1; i <= Count(); ++i) {
        const TToolBarEntry& entry = entries_[i - 1];
        TToolButton& button = buttons_[i - 1];
        button.group = entry.group;
        button.enabled = true;
        button.down = (entry.flags & TB_INITIALLY_DOWN) != 0;
        button.isDefault = (entry.flags & TB_GROUP_DEFAULT) != 0;
        button.overlay = (entry.flags & TB_OVERLAY) != 0;
        // Only 32 buttons can be named by the mask; any beyond stay visible.
        button.visible = i > 32 || (mask & (std::uint32_t{1} << (i - 1))) != 0;
        if (!button.visible) {
            button.x = kHiddenX;
            continue;
        }
        // The gaps of the hidden buttons just before this one count too, and the largest wins.
        // With gaps 0, 8, 0 and width 24, hiding button 2 puts button 3 at 24 + 8 = 32. The walk
        // stops at button 2, so a hidden button 1 adds nothing.
        int gap = entry.gap;
        for (int j = i - 1; j >= 2 && !buttons_[j - 1].visible; --j) {
            gap = std::max(gap, entries_[j - 1].gap);
        }
        button.x = runningX + gap;
        runningX = button.x + buttonWidth_;
    }
}

std::vector<int> TToolBarPage::Press(int b) {
    std::vector<int> changed;
    // A button already down stays down, and nothing is reported.
    if (!Has(b) || buttons_[b - 1].down) {
        return changed;
    }
    const int group = buttons_[b - 1].group;
    for (int i = 1; i <= Count(); ++i) {
        TToolButton& other = buttons_[i - 1];
        if (other.down && other.group == group) {
            other.down = false;
            changed.push_back(i);
        }
    }
    buttons_[b - 1].down = true;
    changed.push_back(b);
    return changed;
}

std::vector<int> TToolBarPage::Release(int b) {
    std::vector<int> changed;
    if (!Has(b) || !buttons_[b - 1].down) {
        return changed;
    }
    buttons_[b - 1].down = false;
    changed.push_back(b);
    // The search runs after b went up, so a default that is itself b goes down again and is then
    // listed twice.
    const int group = buttons_[b - 1].group;
    for (int i = 1; i <= Count(); ++i) {
        const TToolButton& other = buttons_[i - 1];
        if (other.group == group && other.isDefault && !other.down) {
            const std::vector<int> more = Press(i);
            changed.insert(changed.end(), more.begin(), more.end());
            break;
        }
    }
    return changed;
}

std::vector<int> TToolBarPage::SetGroupEnabled(int group, bool enabled) {
    std::vector<int> changed;
    for (int i = 1; i <= Count(); ++i) {
        TToolButton& button = buttons_[i - 1];
        if (button.group != group) {
            continue;
        }
        // Only a down button looks different when enabled changes; the others take the new value
        // unreported.
        if (button.enabled != enabled && button.down) {
            changed.push_back(i);
        }
        button.enabled = enabled;
    }
    return changed;
}

int TToolBarPage::DownInGroup(int group) const {
    int found = 0;
    for (int i = 1; i <= Count(); ++i) {
        if (buttons_[i - 1].group == group && buttons_[i - 1].down) {
            found = i;
        }
    }
    return found;
}

int TToolBarPage::State(int b) const {
    if (!Has(b)) {
        return 0;
    }
    const TToolButton& button = buttons_[b - 1];
    return (button.down ? 1 : 0) | (button.isDefault ? 2 : 0) | (button.enabled ? 4 : 0);
}

#pragma once
// The toolbar's resources of type TOOLBARDATA: a header per button size and one layout per
// page, each a list of 16-bit words.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// The words of the named resource ("DATA_TOOLN", "DATA_TOOLS", "DATA_TOOLBAR_1" …); empty
// when there is no such resource.
std::span<const std::uint16_t> ToolBarResource(std::string_view name);

// The header for a screen of this width: the small one below 800 pixels.
std::string_view ToolBarHeaderName(int screenWidth);

struct TToolBarHeader {
    int buttonWidth = 0;
    int buttonHeight = 0;
    int topMargin = 0;
    int bottomMargin = 0;
    int pageCount = 0;
};

// False when the words are too few.
bool ReadToolBarHeader(std::span<const std::uint16_t> words, TToolBarHeader& header);

// Flags in the high byte of a button entry.
enum : int {
    TB_INITIALLY_DOWN = 0x01,
    TB_GROUP_DEFAULT = 0x02,
    TB_OVERLAY = 0x04,
};

struct TToolBarEntry {
    int gap = 0;    // pixels before the button
    int group = 0;  // low byte of the entry
    int flags = 0;  // high byte of the entry
};

// Buttons 1 to n of a page layout; false when the words are too few for the count they give.
bool ReadToolBarPage(std::span<const std::uint16_t> words, std::vector<TToolBarEntry>& buttons);

// Pictures in each page's strip, the pressed-look overlay (picture 0) included.
int ToolBarPictureCount(int page);

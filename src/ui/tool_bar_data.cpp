/*
 * Holds the toolbar's layout as tables of 16-bit words and decodes them. A caller picks a header
 * name by screen width, fetches the words with ToolBarResource, and passes them to
 * ReadToolBarHeader or ReadToolBarPage. An unknown name gives an empty span, which both readers
 * reject, so a failed lookup shows up as false there.
 */
#include "ui/tool_bar_data.h"

#include <array>

namespace {

constexpr std::uint16_t kPlain = 0x0001;  // group 1, no flags

constexpr std::array<std::uint16_t, 5> kToolN = {32, 32, 4, 4, 4};
constexpr std::array<std::uint16_t, 5> kToolS = {24, 24, 3, 3, 4};

// A page starts with its button count n, followed by n words and then n entry words, so 14 buttons
// need 1 + 2 * 14 = 29 words. The array size has to change with the count.
constexpr std::array<std::uint16_t, 29> kPage1 = {
    14,     8,      2,      2,      16,     16,     2,      16,     2,      2,
    16,     2,      16,     2,      16,     kPlain, kPlain, kPlain, kPlain, kPlain,
    kPlain, kPlain, kPlain, kPlain, kPlain, kPlain, kPlain, kPlain, kPlain,
};

constexpr std::array<std::uint16_t, 41> kPage2 = {
    20,     8,      2,      2,      2,      2,      2,      16,     2,      2,      16,
    2,      2,      2,      2,      2,      2,      16,     2,      2,      16,     kPlain,
    kPlain, kPlain, kPlain, kPlain, kPlain, kPlain, kPlain, kPlain, kPlain, kPlain, kPlain,
    kPlain, kPlain, kPlain, kPlain, kPlain, kPlain, kPlain, kPlain,
};

// Line forms (group 2, thin solid preselected), point forms (group 3, filled square
// preselected), colours (group 4, drawn pressed by overlay, black preselected), help.
constexpr std::array<std::uint16_t, 35> kPage3 = {
    17,     8,      2,      2,      2,      16,     2,      2,      2,      16,     2,      2,
    2,      2,      2,      2,      2,      16,     0x0002, 0x0002, 0x0302, 0x0002, 0x0003, 0x0003,
    0x0303, 0x0003, 0x0704, 0x0404, 0x0404, 0x0404, 0x0404, 0x0404, 0x0404, 0x0404, kPlain,
};

constexpr std::array<std::uint16_t, 17> kPage4 = {
    8, 8, 16, 2, 2, 16, 2, 16, 16, kPlain, kPlain, kPlain, kPlain, kPlain, kPlain, kPlain, kPlain,
};

struct TNamedResource {
    std::string_view name;
    std::span<const std::uint16_t> words;
};

// The spans point into the constant arrays above, so the words handed out stay valid for the whole
// run.
constexpr std::array<TNamedResource, 6> kResources = {{
    {"DATA_TOOLN", kToolN},
    {"DATA_TOOLS", kToolS},
    {"DATA_TOOLBAR_1", kPage1},
    {"DATA_TOOLBAR_2", kPage2},
    {"DATA_TOOLBAR_3", kPage3},
    {"DATA_TOOLBAR_4", kPage4},
}};

// Each count exceeds the page's number of buttons, as 15 against 14 on page 1, since slot 0 of a
// strip belongs to the overlay.
constexpr std::array<int, 4> kPictureCounts = {15, 21, 20, 10};

}  // namespace

std::span<const std::uint16_t> ToolBarResource(std::string_view name) {
    for (const TNamedResource& r : kResources) {
        if (r.name == name) {
            return r.words;
        }
    }
    return {};
}

std::string_view ToolBarHeaderName(int screenWidth) {
    // A width of 799 still gets the small buttons, 800 the normal ones.
    return screenWidth < 800 ? "DATA_TOOLS" : "DATA_TOOLN";
}

bool ReadToolBarHeader(std::span<const std::uint16_t> words, TToolBarHeader& header) {
    if (words.size() < 5) {
        return false;
    }
    header = {words[0], words[1], words[2], words[3], words[4]};
    return true;
}

bool ReadToolBarPage(std::span<const std::uint16_t> words, std::vector<TToolBarEntry>& buttons) {
    if (words.empty()) {
        return false;
    }
    const std::size_t n = words[0];
    if (words.size() < 1 + 2 * n) {
        return false;
    }
    // The old entries are cleared after both length checks, so a failed read leaves the vector as
    // it was.
    buttons.clear();
    for (std::size_t i = 1; i <= n; ++i) {
        // The second block starts at n + 1: with n = 14, button 1 pairs words[1] with words[15].
        // An entry of 0x0302 splits into group 2 in the low byte and flags 3 in the high byte.
        const std::uint16_t entry = words[n + i];
        buttons.push_back({words[i], entry & 0xFF, entry >> 8});
    }
    return true;
}

int ToolBarPictureCount(int page) {
    // Pages count from 1, so 0 and 5 both give 0 pictures.
    if (page < 1 || page > static_cast<int>(kPictureCounts.size())) {
        return 0;
    }
    return kPictureCounts[page - 1];
}

/*
 * Decides by character code whether a character may stand in a name: ASCII letters and digits,
 * then listed punctuation, then a few high codes. Blanks, commas and parentheses are among those
 * refused.
 */
#include "terms/name_charset.h"

#include <string_view>

namespace {

constexpr std::string_view kPunctuation = "!\"$%&'*+-/?\\_`";
// Acute accent and the German umlauts and sharp s.
constexpr unsigned char kHighCodes[] = {180, 196, 214, 220, 228, 246, 252, 223};

}  // namespace

bool IsNameCharacter(unsigned char code) {
    if ((code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
        (code >= '0' && code <= '9')) {
        return true;
    }
    if (code < 128) {
        // The view leaves out the literal's closing null, so code 0 is refused.
        return kPunctuation.find(static_cast<char>(code)) != std::string_view::npos;
    }
    for (unsigned char c : kHighCodes) {
        if (c == code) {
            return true;
        }
    }
    return false;
}

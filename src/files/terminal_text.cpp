/*
 * Copies text byte by byte and replaces control characters by printable escapes. Other bytes,
 * including the rest of UTF-8, pass unchanged.
 */
#include "files/terminal_text.h"

#include <cstdio>

namespace {

void Escape(std::string& out, unsigned char byte) {
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02X", byte);
    out += hex;
}

}  // namespace

std::string VisibleControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if ((c < 0x20 && c != '\n') || c == 0x7F) {
            // The escape byte 0x1B comes out as the four characters \x1B.
            Escape(out, c);
        } else if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {
            // C2 9B is a C1 control and becomes \xC2\x9B; C2 A9 is a printable sign and stays.
            Escape(out, c);
            Escape(out, next);
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

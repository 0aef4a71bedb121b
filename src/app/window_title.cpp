#include "app/window_title.h"

#include "platform/cp1252.h"
#include "platform/strings.h"

namespace {

constexpr int kTitleStart = 728;
constexpr int kTitleEnd = 729;
constexpr std::size_t kTitleLength = 78;

unsigned char UpperCp1252(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
        return static_cast<unsigned char>(c - 0x20);
    }
    switch (c) {
        case 0x9A:  // š
        case 0x9C:  // œ
        case 0x9E:  // ž
            return static_cast<unsigned char>(c - 0x10);
        case 0xFF:  // ÿ
            return 0x9F;
        default:
            return c;
    }
}

}  // namespace

std::string UpperCaseText(std::string_view text) {
    std::string result;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t next = at + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) {
            ++next;
        }
        const std::string_view character = text.substr(at, next - at);
        const std::string byte = Utf8ToCp1252(character);
        // Characters outside Windows-1252 stay as they are.
        if (byte.size() == 1 && (byte[0] != '?' || character == "?")) {
            result += Cp1252ToUtf8(std::string(
                1, static_cast<char>(UpperCp1252(static_cast<unsigned char>(byte[0])))));
        } else {
            result += character;
        }
        at = next;
    }
    return result;
}

std::string WindowTitle(std::string_view fileName) {
    if (fileName.empty()) {
        return "ORTHEX";
    }
    const std::string title = Utf8Left(LoadText(kTitleStart) + std::string(fileName), kTitleLength);
    return UpperCaseText(title) + LoadText(kTitleEnd);
}

/*
 * Converts text between UTF-8 and Windows-1252 and measures or cuts UTF-8 by characters. Bytes
 * 0x80 to 0x9F go through one table, which is indexed when reading and searched when writing, so
 * both directions agree. Writing and the misfit check share the same strict decoder, whereas
 * counting and cutting only look for bytes that start a character and do not validate.
 */
#include "platform/cp1252.h"

#include <algorithm>
#include <array>

namespace {

// Code points of the bytes 0x80 to 0x9F; the undefined ones keep their own value.
constexpr std::array<char32_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t ByteToCodePoint(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) {
        return kHighTable[b - 0x80];
    }
    return b;
}

// -1 when the character has no Windows-1252 byte.
int CodePointToByte(char32_t c) {
    // The range 0x80 to 0x9F is left out on purpose: U+0080 has no byte of its own here and ends
    // as -1, while U+0081 is found in the table.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<int>(c);
    }
    for (std::size_t i = 0; i < kHighTable.size(); ++i) {
        if (kHighTable[i] == c) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

// Handles code points up to 0xFFFF, which is enough because the largest value in the table is
// 0x2122. For example, 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// Decodes one character at text[i]; returns its byte length, or 0 for an invalid sequence.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& c) {
    // The caller must pass i below text.size(). The value in c means something only when the
    // returned length is not 0.
    const auto b0 = static_cast<unsigned char>(text[i]);
    std::size_t len = 0;
    char32_t min = 0;
    if (b0 < 0x80) {
        c = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        c = b0 & 0x1F;
        // The smallest code point that needs this length; a lower result is an overlong form. C0
        // 80 decodes to 0, which is below 0x80, and is refused.
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        c = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        c = b0 & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid; checking here keeps the loop below
    // from reading past the end.
    if (i + len > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if (!IsContinuation(b)) {
            return 0;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // Besides overlong forms, values above the Unicode range and UTF-16 surrogates are invalid.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return 0;
    }
    return len;
}

}  // namespace

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    if (IsAscii(bytes)) {
        return std::string(bytes);
    }
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        AppendUtf8(out, ByteToCodePoint(static_cast<unsigned char>(ch)));
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t c = 0;
        const std::size_t len = DecodeUtf8(text, i, c);
        if (len == 0) {
            // Only one byte is skipped, so that decoding can pick up again at the next one. A
            // truncated E2 82 at the end therefore gives two question marks.
            out += '?';
            ++i;
            continue;
        }
        const int b = CodePointToByte(c);
        out += b < 0 ? '?' : static_cast<char>(b);
        i += len;
    }
    return out;
}

std::size_t FirstMisfitCharacter(std::string_view text) {
    std::size_t index = 0;
    // The index goes up once per decoded character while i moves by its bytes, so the result is a
    // character position, not a byte offset.
    for (std::size_t i = 0; i < text.size(); ++index) {
        char32_t c = 0;
        const std::size_t len = DecodeUtf8(text, i, c);
        if (len == 0 || CodePointToByte(c) < 0) {
            return index;
        }
        i += len;
    }
    return std::string_view::npos;
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t n = 0;
    for (char ch : text) {
        if (!IsContinuation(static_cast<unsigned char>(ch))) {
            ++n;
        }
    }
    return n;
}

std::string Utf8Left(std::string_view text, std::size_t n) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cut falls just before the start of character n + 1, so no character is split. With
        // C3 A9 31 and n = 1, the byte 31 finds chars at 1 and the first two bytes are returned.
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) {
            if (chars == n) {
                return std::string(text.substr(0, i));
            }
            ++chars;
        }
    }
    return std::string(text);
}

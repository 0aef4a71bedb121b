/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions, and the helpers
 * that count, cut and search UTF-8 text by characters. Bytes survive the way to UTF-8 and back,
 * while text with characters outside the code page loses them to question marks.
 */
#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <string>

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    const std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_EQ(Utf8Length(utf8), 256u);
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
}

TEST(Cp1252, BytesMapToTheirCharacters) {
    // The code page gives 0x81, 0x8D, 0x8F, 0x90 and 0x9D no character. They map to the control
    // character of the same number, which keeps the round trip free of loss.
    const struct {
        unsigned char byte;
        const char* utf8;
    } cases[] = {
        {0x41, "A"},        {0x80, "\u20AC"},   {0x81, "\xC2\x81"}, {0x8A, "\u0160"},
        {0x8D, "\xC2\x8D"}, {0x8F, "\xC2\x8F"}, {0x90, "\xC2\x90"}, {0x93, "\u201C"},
        {0x9D, "\xC2\x9D"}, {0x9F, "\u0178"},   {0xA0, "\u00A0"},   {0xDF, "\u00DF"},
        {0xE4, "\u00E4"},   {0xFF, "\u00FF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(Cp1252ToUtf8(byte), c.utf8);
        EXPECT_EQ(Utf8ToCp1252(c.utf8), byte);
    }
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    const struct {
        const char* utf8;
        const char* expected;
    } cases[] = {
        {"Gr\u00F6\u00DFe",
         "Gr\xF6\xDF"
         "e"},
        {"\u65E5x", "?x"},             // CJK character
        {"\U0001F600", "?"},           // four-byte sequence is one character
        {"\u0080", "?"},               // C1 control with no byte of its own
        {"\u2013\u2014", "\x96\x97"},  // dashes do exist
        {"a\xC3", "a?"},               // cut-off sequence
        {"\xC0\x80", "??"},            // overlong NUL
        {"\xED\xA0\x80", "???"},       // surrogate
        {"\x80x", "?x"},               // stray continuation byte
    };
    // An expected string has one byte per character, so the place of its first '?' is a character
    // index. Without a '?' find gives npos, and FirstMisfitCharacter must answer the same.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.expected);
        // The first character that becomes '?' is the one a text box refuses.
        EXPECT_EQ(FirstMisfitCharacter(c.utf8), std::string(c.expected).find('?'));
    }
}

TEST(Cp1252, LengthAndLeftCountCharacters) {
    // Six characters in ten bytes: ö and ß take two each, the euro sign three. Cutting after three
    // characters therefore keeps four bytes.
    const std::string text = "Gr\u00F6\u00DFe\u20AC";
    EXPECT_EQ(Utf8Length(text), 6u);
    EXPECT_EQ(Utf8Left(text, 0), "");
    EXPECT_EQ(Utf8Left(text, 3), "Gr\u00F6");
    EXPECT_EQ(Utf8Left(text, 4), "Gr\u00F6\u00DF");
    EXPECT_EQ(Utf8Left(text, 6), text);
    EXPECT_EQ(Utf8Left(text, 100), text);
}

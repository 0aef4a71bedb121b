#pragma once
// Text in memory is UTF-8; GEO, MAK and INI files hold Windows-1252 bytes.

#include <cstddef>
#include <string>
#include <string_view>

// Every byte becomes its character; the five undefined codes (81, 8D, 8F, 90, 9D) map to the
// C1 control characters of the same value so that a round trip keeps every byte.
std::string Cp1252ToUtf8(std::string_view bytes);

// Plain ASCII, as most names are, is the same in both.
bool IsAscii(std::string_view text);

// A character outside Windows-1252, or an invalid UTF-8 sequence, is written as '?'.
std::string Utf8ToCp1252(std::string_view text);

// The index, counted in characters, of the first character that Windows-1252 cannot hold (or
// of the first invalid UTF-8 byte); npos when the file can hold the whole text.
std::size_t FirstMisfitCharacter(std::string_view text);

// Number of characters (not bytes) of a UTF-8 text; "at most n characters" counts these.
std::size_t Utf8Length(std::string_view text);

// The first n characters of a UTF-8 text.
std::string Utf8Left(std::string_view text, std::size_t n);

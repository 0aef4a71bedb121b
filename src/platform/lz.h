#pragma once
// The LZ layer: files of the old compressor (SZDD) are expanded while they are copied, every
// other file passes unchanged. Layout: the 8-byte magic, the mode 'A', the last character of
// the original file name (the compressor may replace it by '_'), the expanded size as uint32
// little-endian, then groups of a flag byte and eight items, lowest bit first: a set bit is one
// literal byte, a clear bit a pair (position in a 4096-byte window, length 3 to 18). The window
// starts filled with blanks and is written from 16 bytes before its end.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

enum : long {
    LZERROR_BADINHANDLE = -1,
    LZERROR_BADOUTHANDLE = -2,
    LZERROR_READ = -3,
    LZERROR_WRITE = -4,
    LZERROR_UNKNOWNALG = -8,
};

inline constexpr std::size_t kLzHeaderSize = 14;

// True when data begins with the SZDD magic.
bool LzIsCompressed(std::string_view data);

// The character stored in place of the last character of the original name, 0 when the header
// holds none or data is not compressed.
char LzMissingChar(std::string_view data);

// Expands data into out (or copies it when it is not compressed). Returns the number of bytes
// written or an LZERROR_ code; a compressed file that ends before its stated size is a read
// error, bytes after that size are ignored.
long LzExpand(std::string_view data, std::string& out);

// Copies in to out with expansion. pump runs after every chunk read, so that a front end can
// handle its events while a large file is copied.
long LzCopy(std::FILE* in, std::FILE* out, const std::function<void()>& pump = {});

// Compresses data into the SZDD format; missingChar goes into the header.
std::string LzCompress(std::string_view data, char missingChar = 0);

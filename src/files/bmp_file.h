#pragma once
// BMP files as the program writes them: file header, information header, colour table for
// 1, 4 and 8 bits per pixel, four zero bytes, then the rows from the bottom up, each padded to
// a multiple of four bytes.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bitmap.h"

// A device-independent bitmap as the platform hands it out.
struct TDib {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 24;
    // 2^b entries 0x00RRGGBB for b of 1, 4 or 8, none otherwise.
    std::vector<std::uint32_t> colourTable;
    // Rows from the bottom up, each BmpRowBytes long.
    std::vector<std::uint8_t> bits;
};

std::uint32_t BmpRowBytes(int width, int bitsPerPixel);
std::uint32_t BmpColourTableBytes(int bitsPerPixel);

// The pixels of a 24-bit screen.
TDib DibFromBitmap(const TBitmap& bitmap);

// Everything in front of the pixel data: 58 + P bytes. Empty when the bitmap is not complete.
std::vector<std::uint8_t> BmpHeader(const TDib& dib);

// Replaces the file. False when the bitmap is not complete (no file is then created), when the
// file cannot be created or when any part is written short; a file that was created stays.
bool WriteBmpFile(const std::string& path, const TDib& dib);
bool WriteBmpFile(const std::string& path, const TBitmap& bitmap);

/*
 * Writes an uncompressed BMP file from a device-independent bitmap, or from a screen bitmap that
 * is first converted to 24 bits. The header is built in memory, and building it also checks the
 * bitmap, so an empty header means that nothing can be written. Numbers go out byte by byte,
 * lowest first, which makes the result independent of the machine's byte order. The pixel rows are
 * written as they stand, already padded and bottom row first.
 */
#include "files/bmp_file.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::uint32_t kFileHeaderBytes = 14;
constexpr std::uint32_t kInfoHeaderBytes = 40;
// The file header, the information header and the four zero bytes behind the colour table.
constexpr std::uint32_t kFixedBytes = kFileHeaderBytes + kInfoHeaderBytes + 4;
// The most that one fwrite call is given: 70000 bytes go out as 32768, 32768 and 4464.
constexpr std::size_t kPieceBytes = 32768;

bool HasColourTable(int bits) {
    return bits == 1 || bits == 4 || bits == 8;
}

// The sizes of both vectors must match the dimensions exactly, as the header states its offsets
// and lengths from them and the rows are written unchecked.
bool Complete(const TDib& dib) {
    static constexpr int kDepths[] = {1, 4, 8, 16, 24, 32};
    if (dib.width <= 0 || dib.height <= 0 ||
        std::find(std::begin(kDepths), std::end(kDepths), dib.bitsPerPixel) == std::end(kDepths)) {
        return false;
    }
    const std::size_t entries = HasColourTable(dib.bitsPerPixel) ? 1u << dib.bitsPerPixel : 0;
    return dib.colourTable.size() == entries &&
           dib.bits.size() ==
               static_cast<std::size_t>(dib.height) * BmpRowBytes(dib.width, dib.bitsPerPixel);
}

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// The low half goes first, so 0x11223344 is stored as 44 33 22 11.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

bool WriteAll(std::FILE* file, const std::uint8_t* data, std::size_t size) {
    for (std::size_t done = 0; done < size;) {
        const std::size_t piece = std::min(kPieceBytes, size - done);
        if (std::fwrite(data + done, 1, piece, file) != piece) {
            return false;
        }
        done += piece;
    }
    return true;
}

}  // namespace

std::uint32_t BmpRowBytes(int width, int bitsPerPixel) {
    // Rounds the bits of a row up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, (120 +
    // 31) / 32 = 4 units, thus 16 bytes.
    return (static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(bitsPerPixel) + 31) /
           32 * 4;
}

std::uint32_t BmpColourTableBytes(int bitsPerPixel) {
    // Four bytes for each of the 2^b entries: 64 bytes for 4 bits, 1024 for 8.
    return HasColourTable(bitsPerPixel) ? 4u << bitsPerPixel : 0;
}

TDib DibFromBitmap(const TBitmap& bitmap) {
    TDib dib;
    if (!bitmap.Valid()) {
        // The empty result has width 0, which BmpHeader rejects, so an invalid bitmap ends as a
        // failed write.
        return dib;
    }
    dib.width = bitmap.width;
    dib.height = bitmap.height;
    dib.bitsPerPixel = 24;
    const std::uint32_t rowBytes = BmpRowBytes(dib.width, 24);
    // Filling with zeros also sets the padding at the end of each row, which the loop below does
    // not touch.
    dib.bits.assign(static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(dib.height), 0);
    for (int y = 0; y < dib.height; ++y) {
        // Row 0 of the screen goes to the end of the buffer, because the file starts with the
        // bottom row.
        std::uint8_t* row =
            dib.bits.data() + static_cast<std::size_t>(dib.height - 1 - y) * rowBytes;
        for (int x = 0; x < dib.width; ++x) {
            const std::uint32_t rgb = bitmap.Pixel(x, y);
            // Blue comes first in the file: 0x00112233 is stored as 33 22 11.
            row[3 * x] = static_cast<std::uint8_t>(rgb);
            row[3 * x + 1] = static_cast<std::uint8_t>(rgb >> 8);
            row[3 * x + 2] = static_cast<std::uint8_t>(rgb >> 16);
        }
    }
    return dib;
}

std::vector<std::uint8_t> BmpHeader(const TDib& dib) {
    std::vector<std::uint8_t> out;
    if (!Complete(dib)) {
        return out;
    }
    const std::uint32_t table = BmpColourTableBytes(dib.bitsPerPixel);
    const auto pixelBytes = static_cast<std::uint32_t>(dib.bits.size());
    out.push_back('B');
    out.push_back('M');
    // The length of the whole file: a 24-bit picture of 2 × 1 pixels has 58 + 0 + 8 = 66 bytes.
    Put32(out, kFixedBytes + table + pixelBytes);
    Put32(out, 0);
    // Where the pixel data starts. It counts the four zero bytes behind the table, so readers skip
    // them.
    Put32(out, kFixedBytes + table);
    Put32(out, kInfoHeaderBytes);
    Put32(out, static_cast<std::uint32_t>(dib.width));
    // A positive height tells readers that the rows run from the bottom up.
    Put32(out, static_cast<std::uint32_t>(dib.height));
    Put16(out, 1);
    Put16(out, static_cast<std::uint32_t>(dib.bitsPerPixel));
    Put32(out, 0);
    Put32(out, pixelBytes);
    // The last four fields of the information header, both resolutions and both colour counts,
    // stay 0, which completes its 40 bytes.
    out.resize(out.size() + 16, 0);
    for (const std::uint32_t rgb : dib.colourTable) {
        out.push_back(static_cast<std::uint8_t>(rgb));
        out.push_back(static_cast<std::uint8_t>(rgb >> 8));
        out.push_back(static_cast<std::uint8_t>(rgb >> 16));
        out.push_back(0);
    }
    Put32(out, 0);
    return out;
}

bool WriteBmpFile(const std::string& path, const TDib& dib) {
    const std::vector<std::uint8_t> header = BmpHeader(dib);
    // Tested before fopen, because opening for writing would already empty an existing file.
    if (header.empty()) {
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    bool ok = WriteAll(file, header.data(), header.size()) &&
              WriteAll(file, dib.bits.data(), dib.bits.size());
    // Buffered bytes that cannot be flushed are lost as surely as a short write.
    ok = std::fclose(file) == 0 && ok;
    return ok;
}

bool WriteBmpFile(const std::string& path, const TBitmap& bitmap) {
    return WriteBmpFile(path, DibFromBitmap(bitmap));
}

/*
 * Writes small bitmaps with WriteBmpFile, reads the files back as raw bytes and checks them at
 * fixed offsets, so that the layout on disk is tested and not just a round trip. Small helpers put
 * the little-endian fields together again, and the fixture gives each test a directory that goes
 * away with it. Both kinds of input are covered, a TBitmap and a TDib with its colour table. The
 * last test collects inputs and targets for which the call must return false.
 */
#include "files/bmp_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// A file that cannot be opened gives an empty vector, so the tests assert the size before they
// index into the result.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Needs at + 3 to lie inside the vector, since the index is not checked. The bytes 07 FE 01 00
// give 0x0001FE07. The top byte is widened to unsigned before its shift, because 128 or more
// shifted by 24 does not fit a signed int.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

struct BmpFile : testing::Test {
    // The process id keeps test programs running at the same time out of each other's files.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("orthex_bmp_" + std::to_string(::getpid()));
    BmpFile() { std::filesystem::create_directories(dir); }
    ~BmpFile() override { std::filesystem::remove_all(dir); }
};

TEST_F(BmpFile, TwentyFourBitFileFollowsTheLayoutByteForByte) {
    // Three of the six pixels stay unset; the rows below expect them white.
    TBitmap bitmap(3, 2);
    bitmap.SetPixel(0, 0, 0x00112233);
    bitmap.SetPixel(2, 0, 0x00445566);
    bitmap.SetPixel(0, 1, 0x00A1B2C3);
    const auto path = dir / "bild.bmp";
    ASSERT_TRUE(WriteBmpFile(path.string(), bitmap));
    const auto b = ReadFile(path);

    // Rows of 3 × 3 bytes padded to 12; no colour table at 24 bits.
    ASSERT_EQ(b.size(), 58u + 2 * 12);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(U32(b, 2), b.size());
    EXPECT_EQ(U32(b, 6), 0u);
    // The two headers take 14 + 40 = 54 bytes. The pixels start at 58, as four more zero bytes
    // stand before them.
    EXPECT_EQ(U32(b, 10), 58u);
    EXPECT_EQ(U32(b, 14), 40u);
    EXPECT_EQ(U32(b, 18), 3u);
    EXPECT_EQ(U32(b, 22), 2u);
    EXPECT_EQ(U16(b, 26), 1);
    EXPECT_EQ(U16(b, 28), 24);
    EXPECT_EQ(U32(b, 30), 0u);
    EXPECT_EQ(U32(b, 34), 24u);
    // Covers the resolution and colour count fields of the header and the four bytes after it.
    for (std::size_t at = 38; at < 58; ++at) {
        EXPECT_EQ(b[at], 0) << "offset " << at;
    }
    // The bottom row comes first, blue green red per pixel.
    const std::vector<std::uint8_t> bottom(b.begin() + 58, b.begin() + 70);
    const std::vector<std::uint8_t> top(b.begin() + 70, b.end());
    // 0x00A1B2C3 comes out as C3 B2 A1, low byte first. Two white pixels follow, then three zero
    // bytes that pad 9 to 12.
    EXPECT_EQ(bottom, (std::vector<std::uint8_t>{0xC3, 0xB2, 0xA1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                 0xFF, 0, 0, 0}));
    EXPECT_EQ(top, (std::vector<std::uint8_t>{0x33, 0x22, 0x11, 0xFF, 0xFF, 0xFF, 0x66, 0x55, 0x44,
                                              0, 0, 0}));
}

TEST_F(BmpFile, ColourTableOnlyForOneFourAndEightBits) {
    struct Case {
        int bits, width;
        std::uint32_t rowBytes, tableBytes;
    };
    // A row is rounded up to a multiple of four bytes: 33 pixels of 1 bit need 5 bytes and take 8,
    // 5 pixels of 24 bits need 15 and take 16. A table has four bytes per colour, so 4 bits give
    // 16 × 4 = 64.
    const Case cases[] = {
        {1, 1, 4, 8},  {1, 33, 8, 8},  {4, 9, 8, 64}, {8, 5, 8, 1024},
        {16, 3, 8, 0}, {24, 5, 16, 0}, {32, 2, 8, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BmpRowBytes(c.width, c.bits), c.rowBytes) << c.bits << " bits";
        EXPECT_EQ(BmpColourTableBytes(c.bits), c.tableBytes) << c.bits << " bits";
    }

    // A 256-colour screen: 1024 bytes of table in front of the four zero bytes.
    TDib dib;
    dib.width = 5;
    dib.height = 3;
    dib.bitsPerPixel = 8;
    for (std::uint32_t i = 0; i < 256; ++i) {
        // Red rises while green falls, so no two entries are equal and a shifted or swapped table
        // shows.
        dib.colourTable.push_back(i << 16 | (255 - i) << 8 | 7);
    }
    // Three rows of 5 one-byte pixels, each padded to 8.
    dib.bits.assign(3 * 8, 9);
    const auto path = dir / "palette.bmp";
    ASSERT_TRUE(WriteBmpFile(path.string(), dib));
    const auto b = ReadFile(path);
    ASSERT_EQ(b.size(), 58u + 1024 + 24);
    EXPECT_EQ(U32(b, 2), b.size());
    EXPECT_EQ(U32(b, 10), 58u + 1024);
    EXPECT_EQ(U16(b, 28), 8);
    EXPECT_EQ(U32(b, 34), 24u);
    // Entry 1: blue 7, green 254, red 1, then 0.
    EXPECT_EQ(U32(b, 54 + 4), 0x0001FE07u);
    EXPECT_EQ(U32(b, 54 + 1024), 0u);
    EXPECT_EQ(b[58 + 1024], 9);
}

TEST_F(BmpFile, LargePixelDataArrivesWhole) {
    TBitmap bitmap(301, 120);
    for (int y = 0; y < 120; ++y) {
        // Only the last column is set, in its blue byte, so lost or shifted data shows at the far
        // end of a row.
        bitmap.SetPixel(300, y, static_cast<std::uint32_t>(y + 1));
    }
    const auto path = dir / "gross.bmp";
    ASSERT_TRUE(WriteBmpFile(path.string(), bitmap));
    const auto b = ReadFile(path);
    // 301 × 3 = 903 bytes, padded to 904; the last pixel starts at 900.
    const std::uint32_t row = BmpRowBytes(301, 24);
    ASSERT_EQ(b.size(), 58u + 120 * row);
    // Blue of the last pixel in the bottom row, written first, and in the top row, written last.
    EXPECT_EQ(b[58 + 900], 120);
    EXPECT_EQ(b[58 + 119 * row + 900], 1);
}

TEST_F(BmpFile, FailuresAreReported) {
    TDib incomplete = DibFromBitmap(TBitmap(4, 4));
    // One byte short of what width, height and depth call for. The refusal must also leave no file
    // behind.
    incomplete.bits.pop_back();
    const auto notCreated = dir / "nie.bmp";
    EXPECT_FALSE(WriteBmpFile(notCreated.string(), incomplete));
    EXPECT_FALSE(std::filesystem::exists(notCreated));

    TDib noTable;
    noTable.width = noTable.height = 1;
    noTable.bitsPerPixel = 8;
    // One pixel padded to 4 bytes is the right size, so only the absent colour table can be the
    // reason for the refusal.
    noTable.bits.assign(4, 0);
    EXPECT_FALSE(WriteBmpFile(notCreated.string(), noTable));
    EXPECT_FALSE(WriteBmpFile(notCreated.string(), TBitmap()));

    // A directory below a regular file cannot be created, even by root.
    std::ofstream(dir / "datei") << "x";
    EXPECT_FALSE(WriteBmpFile((dir / "datei" / "bild.bmp").string(), TBitmap(2, 2)));
    // A full device takes nothing.
    if (std::filesystem::exists("/dev/full")) {
        // The device opens without error and fails only when data is written out, so the result of
        // opening alone does not decide this case.
        EXPECT_FALSE(WriteBmpFile("/dev/full", TBitmap(2, 2)));
    }
}

}  // namespace

/*
 * Checks expanding and compressing of SZDD data, on strings and on streams. Files put together by
 * hand pin down the byte layout without help from the compressor, malformed ones pin down the
 * error codes, and round trips show that LzCompress and LzExpand agree. After the header come
 * groups of one flag byte and up to eight items, each a literal byte or a two-byte pair that
 * copies from a window of 4096 bytes.
 */
#include "platform/lz.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

namespace {

using namespace std::string_literals;

// Header of an SZDD file as the old compressor wrote it.
std::string Header(char mode, char missing, std::uint32_t size) {
    std::string h = "SZDD\x88\xF0\x27\x33";
    h.push_back(mode);
    h.push_back(missing);
    // The size is stored with its lowest byte first: 300 becomes 2C 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) {
        h.push_back(char((size >> shift) & 0xFF));
    }
    return h;
}

std::string Expand(const std::string& data, long* result = nullptr) {
    std::string out;
    const long r = LzExpand(data, out);
    if (result != nullptr) {
        *result = r;
    }
    return out;
}

TEST(LzExpand, HandAssembledFileUsesTheBlankWindowFrom16BeforeItsEnd) {
    // Literals A B C, a pair at 4080 (where writing starts) of length 6 that reads what it
    // writes, a pair at 0 of length 3 (still blanks), a literal X.
    std::string file = Header('A', 'T', 13);
    // Flags are read from the lowest bit, 1 for a literal: 0x27 means three literals, two pairs,
    // one literal. In the pair F0 F3 the high half of the second byte tops the position, 0xFF0 =
    // 4080, and the low half is the length less 3, so 3 + 3 = 6. The s suffix keeps the zero
    // bytes, at which a plain literal would end.
    file +=
        "\x27"
        "ABC"
        "\xF0\xF3"
        "\x00\x00"
        "X"s;
    EXPECT_TRUE(LzIsCompressed(file));
    EXPECT_EQ(LzMissingChar(file), 'T');
    long r = 0;
    EXPECT_EQ(Expand(file, &r), "ABCABCABC   X");
    EXPECT_EQ(r, 13);
}

TEST(LzExpand, PairWrapsAroundTheWindowEnd) {
    // 16 literals fill 4080..4095, "gh" land at 0 and 1, the pair at 4094 reads e f g h.
    std::string file = Header('A', 0, 22);
    // The flag byte 0x03 announces two literals and then a pair. FE F1 is position 0xFFE = 4094
    // and length 1 + 3 = 4, which makes 16 + 2 + 4 = 22 bytes.
    file +=
        "\xFF"
        "01234567"
        "\xFF"
        "89abcdef"
        "\x03"
        "gh"
        "\xFE\xF1";
    EXPECT_EQ(Expand(file), "0123456789abcdefghefgh");
}

TEST(LzExpand, UncompressedAndMalformedFiles) {
    struct Case {
        const char* what;
        std::string data;
        long result;
        std::string out;
    };
    const std::string literalX = "\x01X";
    // After an error the output must be empty, even where a literal X could be expanded before the
    // data ran out.
    const Case cases[] = {
        {"plain text passes", "Hallo Welt", 10, "Hallo Welt"},
        {"empty file passes", "", 0, ""},
        {"magic alone is cut short", "SZDD\x88\xF0\x27\x33", LZERROR_READ, ""},
        {"unknown mode", Header('B', 0, 1) + literalX, LZERROR_UNKNOWNALG, ""},
        {"data ends before size", Header('A', 0, 5) + literalX, LZERROR_READ, ""},
        {"bytes after size ignored", Header('A', 0, 1) + "\x03XY", 1, "X"},
        {"pair cut after its first byte", Header('A', 0, 3) + "\x00\x10"s, LZERROR_READ, ""},
    };
    for (const Case& c : cases) {
        long r = 0;
        EXPECT_EQ(Expand(c.data, &r), c.out) << c.what;
        EXPECT_EQ(r, c.result) << c.what;
    }
}

// A small alphabet gives many repeats for pairs to use, one of 256 hardly any. The fixed seed
// makes a failure repeatable.
std::string RandomBytes(std::size_t n, unsigned seed, int alphabet) {
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> dist(0, alphabet - 1);
    std::string s;
    for (std::size_t i = 0; i < n; ++i) {
        s.push_back(char(dist(gen)));
    }
    return s;
}

TEST(LzCompress, RoundTrips) {
    std::string repetitive;
    while (repetitive.size() < 300000) {
        repetitive += "Mittelsenkrechte " + std::to_string(repetitive.size() % 97) + "\n";
    }
    const std::string inputs[] = {
        "",
        "a",
        "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
        std::string(10000, ' '),
        RandomBytes(200000, 1, 256),
        RandomBytes(200000, 2, 3),
        repetitive,
    };
    for (const std::string& in : inputs) {
        const std::string packed = LzCompress(in, 'P');
        EXPECT_EQ(LzMissingChar(packed), 'P');
        long r = 0;
        EXPECT_EQ(Expand(packed, &r), in) << "size " << in.size();
        EXPECT_EQ(r, long(in.size()));
    }
    // Round trips would also pass with nothing but literals, which grow the data by an eighth;
    // this bound demands that pairs are used.
    EXPECT_LT(LzCompress(repetitive).size(), repetitive.size() / 4);
}

TEST(LzCopy, ExpandsAndPassesThroughStreams) {
    const std::string plain = RandomBytes(150000, 3, 8);
    for (const std::string& source : {LzCompress(plain), plain}) {
        std::FILE* in = std::tmpfile();
        std::FILE* out = std::tmpfile();
        ASSERT_TRUE(in && out);
        std::fwrite(source.data(), 1, source.size(), in);
        std::rewind(in);
        int pumps = 0;
        EXPECT_EQ(LzCopy(in, out, [&] { ++pumps; }), long(plain.size()));
        EXPECT_GE(pumps, 1);
        std::rewind(out);
        // One byte more than expected, so that surplus output is read too and fails the
        // comparison.
        std::string back(plain.size() + 1, '\0');
        back.resize(std::fread(back.data(), 1, back.size(), out));
        EXPECT_EQ(back, plain);
        std::fclose(in);
        std::fclose(out);
    }
}

TEST(LzCopy, TruncatedCompressedFileIsAReadError) {
    const std::string packed = LzCompress(RandomBytes(5000, 4, 256));
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    ASSERT_TRUE(in && out);
    // The header still promises 5000 bytes, so the missing last ten must show up as a read error.
    std::fwrite(packed.data(), 1, packed.size() - 10, in);
    std::rewind(in);
    EXPECT_EQ(LzCopy(in, out), LZERROR_READ);
    EXPECT_EQ(LzCopy(nullptr, out), LZERROR_BADINHANDLE);
    std::fclose(in);
    std::fclose(out);
}

}  // namespace

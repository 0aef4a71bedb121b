/*
 * Pins the byte layout of pen, brush and font records and of the tables that hold them, and the
 * rules applied when a table is read. Each fixture test registers the stream types first. Stored
 * turns an object into bytes through a memory stream, and GetAs turns bytes back into an object,
 * so hand-written records are compared in both directions. Tables that lack a usable entry or end
 * too early must fail both the read and the stream.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/stream.h"
#include "styles/colours.h"
#include "styles/fonttable.h"
#include "styles/streamtypes.h"
#include "styles/styletables.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The result starts with the object's type number, so it has the same form as an entry inside a
// table.
Bytes Stored(const TStreamable& object) {
    TMemoryStream s;
    Put(s, &object);
    EXPECT_TRUE(s.Good());
    return s.Data();
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) {
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

// Pen record in Put form: type 150, style, width x, width y, red, green, blue, fourth byte.
Bytes PenRecord(std::uint8_t style, std::uint8_t width, std::uint8_t r, std::uint8_t g,
                std::uint8_t b) {
    // Numbers are 16 bits with the low byte first, so 0x96, 0 is 150. The high bytes are fixed at
    // 0, which limits style and width to 0 to 255.
    return {0x96, 0, style, 0, width, 0, width, 0, r, g, b, 0};
}

class StyleStreams : public ::testing::Test {
  protected:
    void SetUp() override { RegisterStyleStreamTypes(); }
};

TEST_F(StyleStreams, EntryRecordsAreByteExact) {
    EXPECT_EQ(Stored(TPenStyle(PS_DOT, 2, 2, RGB(0x12, 0x34, 0x56))),
              (Bytes{0x96, 0, 2, 0, 2, 0, 2, 0, 0x12, 0x34, 0x56, 0}));
    // A brush takes 10 bytes: type, style, four colour bytes and a last number, here 3. A pen
    // takes 12.
    EXPECT_EQ(Stored(TBrushStyle(BS_NULL, RGB(0x12, 0x34, 0x56), 3)),
              (Bytes{0x97, 0, 1, 0, 0x12, 0x34, 0x56, 0, 3, 0}));

    // 0xFE, 0xFF is 0xFFFE, which read as a signed number is -2; the colour bytes 1, 2, 3, 0x80
    // give 0x80030201.
    TMemoryStream in({0x96, 0, 1, 0, 0xFE, 0xFF, 0xFE, 0xFF, 1, 2, 3, 0x80});
    const auto pen = GetAs<TPenStyle>(in);
    ASSERT_TRUE(pen);
    EXPECT_EQ(pen->Style(), PS_DASH);
    EXPECT_EQ(pen->WidthX(), -2);
    EXPECT_EQ(pen->WidthY(), -2);
    EXPECT_EQ(pen->Colour(), 0x80030201u);  // the fourth byte is kept as the file holds it
    EXPECT_EQ(pen->Handle(), (TLogPen{PS_DASH, -2, 0x80030201u}));
    EXPECT_EQ(in.Remaining(), 0u);
}

TEST_F(StyleStreams, NewTablesAreCollectionRecords) {
    // The header holds the type 0x93, then the size 4, the limit 10 and the growth step 5; the
    // entries follow without padding.
    const Bytes pens = Concat({{0x93, 0, 4, 0, 10, 0, 5, 0},
                               PenRecord(0, 0, 0, 0, 0),
                               PenRecord(1, 0, 192, 192, 192),
                               PenRecord(1, 3, 25, 207, 25),
                               PenRecord(0, 3, 0, 0, 255)});
    EXPECT_EQ(Stored(TPenTable()), pens);

    const Bytes brushes = {0x94, 0,   4,    0, 10, 0, 5,    0,   0x97, 0, 0, 0, 0,    0, 0, 0,
                           0,    0,   0x97, 0, 0,  0, 192,  192, 192,  0, 0, 0, 0x97, 0, 0, 0,
                           25,   207, 25,   0, 0,  0, 0x97, 0,   0,    0, 0, 0, 255,  0, 0, 0};
    EXPECT_EQ(Stored(TBrushTable()), brushes);

    // Loading renews the fourth entry, but a new table already has the renewed values there, so
    // the bytes come back unchanged.
    TMemoryStream in(pens);
    const auto loaded = GetAs<TPenTable>(in);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Stored(*loaded), pens);
}

TEST_F(StyleStreams, LoadRenewsTheMacroStartEntry) {
    // A file whose fourth pen is red, dashed and thin, and whose fourth brush is red.
    const Bytes pens = Concat({{0x93, 0, 5, 0, 15, 0, 5, 0},
                               PenRecord(0, 0, 0, 0, 0),
                               PenRecord(1, 0, 192, 192, 192),
                               PenRecord(1, 3, 25, 207, 25),
                               PenRecord(1, 1, 255, 0, 0),
                               PenRecord(0, 1, 255, 0, 0)});
    TMemoryStream penIn(pens);
    auto loadedPens = GetAs<TPenTable>(penIn);
    ASSERT_TRUE(loadedPens);
    EXPECT_EQ(loadedPens->Size(), 5u);
    EXPECT_EQ(loadedPens->Entries().Limit(), 15);
    // Handles count from 1. Width and colour of the fourth pen are renewed while its style stays:
    // the file has dashed, width 1, red, and the loaded pen is dashed, width 3, colour 3.
    EXPECT_EQ(loadedPens->PenHandle(4), (TLogPen{PS_DASH, 3, ColourValue(3)}));
    // At counts from 0, so this is the pen with index 4.
    EXPECT_EQ(loadedPens->Entries().At(3)->WidthY(), 3);
    EXPECT_EQ(loadedPens->PenHandle(5), (TLogPen{PS_SOLID, 1, ColourValue(2)}));

    const Bytes brushes = {0x94, 0, 4, 0, 10,  0, 5, 0,        //
                           0x97, 0, 0, 0, 0,   0, 0, 0, 0, 0,  //
                           0x97, 0, 0, 0, 1,   1, 1, 0, 0, 0,  //
                           0x97, 0, 0, 0, 2,   2, 2, 0, 0, 0,  //
                           0x97, 0, 1, 0, 255, 0, 0, 0, 2, 0};
    TMemoryStream brushIn(brushes);
    auto loadedBrushes = GetAs<TBrushTable>(brushIn);
    ASSERT_TRUE(loadedBrushes);
    // For a brush just the colour is renewed; BS_NULL and the last number 2 stay as the file has
    // them.
    EXPECT_EQ(loadedBrushes->BrushHandle(4), (TLogBrush{BS_NULL, ColourValue(3), 2}));

    // The loaded tables take the place of the current ones.
    TStyleTables current;
    current.pens = std::move(*loadedPens);
    current.brushes = std::move(*loadedBrushes);
    // Colour 2 is red, so the search finds the fifth pen from the file and appends nothing.
    EXPECT_EQ(current.pens.PenIndex(2, PS_SOLID, 1, 1), 5);
    EXPECT_EQ(current.brushes.Size(), 4u);
}

TEST_F(StyleStreams, TablesThatCannotServeTheDrawingAreRefused) {
    const Bytes header3 = {0x93, 0, 3, 0, 10, 0, 5, 0};
    const Bytes header4 = {0x93, 0, 4, 0, 10, 0, 5, 0};
    const Bytes pen = PenRecord(0, 0, 0, 0, 0);
    const Bytes brush = {0x97, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // Three entries are too few because the state styles use the first four. The absent entry is a
    // bare type number 0. The last table stops after 4 of the 12 bytes of its fourth pen.
    const Case cases[] = {
        {"three entries", Concat({header3, pen, pen, pen})},
        {"an absent entry", Concat({header4, pen, pen, {0, 0}, pen})},
        {"a brush among the pens", Concat({header4, pen, pen, brush, pen})},
        {"cut off", Concat({header4, pen, pen, pen, {0x96, 0, 0, 0}})},
    };
    for (const Case& c : cases) {
        TMemoryStream in(c.bytes);
        EXPECT_FALSE(GetAs<TPenTable>(in)) << c.what;
        EXPECT_FALSE(in.Good()) << c.what;
    }
}

TEST_F(StyleStreams, FontRecordsAreKeptVerbatim) {
    Bytes entry = {0x8F, 0};
    for (int i = 0; i < 50; ++i) {
        // The values run from 1 to 246 without repeating, so a byte that is lost or moved shows
        // up.
        entry.push_back(static_cast<std::uint8_t>(i * 5 + 1));
    }
    entry.push_back(0xAB);
    const Bytes table = Concat({{0x90, 0, 1, 0, 10, 0, 5, 0}, entry});

    TMemoryStream in(table);
    const auto loaded = GetAs<TFontTable>(in);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->entries.Size(), 1u);
    EXPECT_EQ(loaded->entries.At(0)->description[49], 246);
    EXPECT_EQ(loaded->entries.At(0)->extra, 0xAB);
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(Stored(*loaded), table);

    // One byte short: the description is complete, but the extra byte after it is missing.
    TMemoryStream cut(Bytes(entry.begin(), entry.end() - 1));
    EXPECT_FALSE(Get(cut));
    EXPECT_FALSE(cut.Good());
}

}  // namespace

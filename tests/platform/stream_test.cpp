/*
 * Checks the binary streams that carry numbers, texts and objects, in memory, in an image buffer
 * and in files. Small item classes are registered under type numbers before the tests run; Put
 * writes such a number ahead of an object's own fields, and Get uses it to find the loader. Most
 * tests are tables of cases that run a function on a stream and compare bytes, results or the
 * status. The status ties them together: once an error is set it stays, reads yield zero or
 * nothing, and writes have no effect.
 */
#include "platform/stream.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/image_stream.h"
#include "platform/streamable.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A record with a number and a name, as the drawing objects have.
class TTestItem : public TStreamable {
  public:
    // 9001 is 0x2329, so an item of this class starts with the bytes 29 23 in the expected data
    // below.
    static constexpr std::int16_t kType = 9001;
    TTestItem(std::int16_t value, std::optional<std::string> name)
        : value_(value), name_(std::move(name)) {}
    std::int16_t StreamType() const override { return kType; }
    // Writes the fields only; Put adds the type number in front. Load must read them in this same
    // order.
    void Store(TStream& s) const override {
        s.WriteInt16(value_);
        s.WriteText(name_);
    }
    static std::unique_ptr<TStreamable> Load(TStream& s) {
        // Read in statements of their own, because the order in which function arguments are
        // evaluated is not fixed and the number has to come off the stream before the name.
        const std::int16_t value = s.ReadInt16();
        auto name = s.ReadText();
        return std::make_unique<TTestItem>(value, std::move(name));
    }
    std::int16_t value_;
    std::optional<std::string> name_;
};

// Has no fields, so its two type bytes are the whole record. It serves as the wrong class where a
// TTestItem is expected.
class TOtherItem : public TStreamable {
  public:
    static constexpr std::int16_t kType = 9002;
    std::int16_t StreamType() const override { return kType; }
    void Store(TStream&) const override {}
    static std::unique_ptr<TStreamable> Load(TStream&) { return std::make_unique<TOtherItem>(); }
};

// Holds one optional child object, like a term node.
class TNestItem : public TStreamable {
  public:
    static constexpr std::int16_t kType = 9003;
    std::int16_t StreamType() const override { return kType; }
    void Store(TStream& s) const override { Put(s, child_.get()); }
    // Get calls this loader and the loader calls Get again, so each nested record adds a level of
    // recursion. The item is returned even if its child could not be read; the failure is then
    // known only from the stream's status.
    static std::unique_ptr<TStreamable> Load(TStream& s) {
        auto item = std::make_unique<TNestItem>();
        item->child_ = Get(s);
        return item;
    }
    std::unique_ptr<TStreamable> child_;
};

// A loader that fails without setting the status.
constexpr std::int16_t kFailingType = 9004;
std::unique_ptr<TStreamable> LoadFailing(TStream&) {
    return nullptr;
}

// The function runs while the static objects of this file are initialised, which is before the
// tests start, so Get finds the loaders in all of them.
const bool registered = [] {
    RegisterStreamType(TTestItem::kType, &TTestItem::Load);
    RegisterStreamType(TOtherItem::kType, &TOtherItem::Load);
    RegisterStreamType(TNestItem::kType, &TNestItem::Load);
    RegisterStreamType(kFailingType, &LoadFailing);
    return true;
}();

Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

// Takes each char as one byte, so it suits only text whose stream form has the same bytes.
Bytes Ascii(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// The bytes of a memory stream; a save image stream given a small buffer that still holds
// old bytes must write the same, across the growth of its room.
Bytes Written(const std::function<void(TStream&)>& write) {
    TMemoryStream s;
    write(s);
    EXPECT_TRUE(s.Good());
    // The old bytes make leftovers visible: an absent text writes two bytes, and if the third 0x55
    // were still counted as content the comparison would fail.
    Bytes stale{0x55, 0x55, 0x55};
    stale.reserve(3);
    TImageStream image(std::move(stale));
    // The function runs a second time here, so it has to build its objects itself and must not use
    // them up between calls.
    write(image);
    EXPECT_TRUE(image.Good());
    EXPECT_EQ(image.Take(), s.Data());
    return s.Data();
}

}  // namespace

TEST(Stream, WritesTheFileLayoutByteForByte) {
    const struct {
        const char* what;
        std::function<void(TStream&)> write;
        Bytes expected;
    } cases[] = {
        {"header text", [](TStream& s) { s.WriteText("ORTHEX 1.4"); },
         Cat({{0x0A, 0x00}, Ascii("ORTHEX 1.4")})},
        {"umlaut text in Windows-1252",
         [](TStream& s) { s.WriteText("Gr\u00F6\u00DFe"); },
         {0x05, 0x00, 'G', 'r', 0xF6, 0xDF, 'e'}},
        {"character outside the code page",
         [](TStream& s) { s.WriteText("\u03C0r"); },
         {0x02, 0x00, '?', 'r'}},
        {"absent text", [](TStream& s) { s.WriteText(std::nullopt); }, {0x00, 0x00}},
        {"empty text", [](TStream& s) { s.WriteText(""); }, {0x00, 0x00}},
        {"absent object", [](TStream& s) { Put(s, nullptr); }, {0x00, 0x00}},
        {"integers little-endian",
         [](TStream& s) {
             // -2 is 0xFFFE, stored low byte first as FE FF.
             s.WriteInt16(-2);
             s.WriteUint16(0x1234);
             s.WriteByte(0xAB);
             s.WriteBool(true);
         },
         {0xFE, 0xFF, 0x34, 0x12, 0xAB, 0x01}},
        {"real",
         [](TStream& s) { s.WriteReal(1.5); },
         {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F}},
        {"negative real",
         [](TStream& s) { s.WriteReal(-96 / 2.54); },
         {0xB9, 0x5C, 0x2E, 0x97, 0xCB, 0xE5, 0x42, 0xC0}},
        {"object in Put form",
         [](TStream& s) {
             // Expected are the type 29 23, the value 07 00, the text length 01 00 and then the
             // letter.
             TTestItem item(7, "A");
             Put(s, &item);
         },
         {0x29, 0x23, 0x07, 0x00, 0x01, 0x00, 'A'}},
        {"collection record with an absent item",
         [](TStream& s) {
             // The record starts with count 2, limit 10 and delta 5 as 16-bit numbers. The items
             // follow in Put form, the absent one as a type number of zero.
             TCollection<TTestItem> c(10, 5);
             c.Add(std::make_unique<TTestItem>(3, std::nullopt));
             c.Add(nullptr);
             c.Store(s);
         },
         {0x02, 0x00, 0x0A, 0x00, 0x05, 0x00, 0x29, 0x23, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Written(c.write), c.expected);
    }
}

TEST(Stream, ReadsBackWhatItWrote) {
    TMemoryStream s(Cat({{0xFE, 0xFF, 0x34, 0x12, 0xAB, 0x00},
                         {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F},
                         {0x05, 0x00, 'G', 'r', 0xF6, 0xDF, 'e'},
                         {0x00, 0x00}}));
    // 6 bytes of small values, 8 of the real, 7 of the text and 2 of the empty length make 23.
    EXPECT_EQ(s.Remaining(), 23u);
    EXPECT_EQ(s.ReadInt16(), -2);
    EXPECT_EQ(s.ReadUint16(), 0x1234);
    EXPECT_EQ(s.ReadByte(), 0xAB);
    EXPECT_FALSE(s.ReadBool());
    // 1.5 has an exact binary form, so comparing for equality is sound.
    EXPECT_EQ(s.ReadReal(), 1.5);
    EXPECT_EQ(s.ReadText(), "Gr\u00F6\u00DFe");
    // A length of zero reads back as an absent text. Since an empty text is written the same way,
    // the difference between the two does not survive a round trip.
    EXPECT_EQ(s.ReadText(), std::nullopt);
    EXPECT_TRUE(s.Good());
    EXPECT_EQ(s.Remaining(), 0u);
}

TEST(Stream, ObjectsRoundTripThroughTheRegistry) {
    TMemoryStream s;
    // Limit 2 and delta 3: the third Add finds the collection full and raises the limit to 5. The
    // absent item takes up a place like the others.
    TCollection<TTestItem> out(2, 3);
    out.Add(std::make_unique<TTestItem>(-5, "Punkt \u00C4"));
    out.Add(nullptr);
    out.Add(std::make_unique<TTestItem>(42, std::nullopt));
    EXPECT_EQ(out.Limit(), 5);
    out.Store(s);
    // Reading goes on from the current position, so the stream is set back to the start of the
    // record.
    s.Seek(0);

    TCollection<TTestItem> in;
    ASSERT_TRUE(in.Load(s));
    EXPECT_TRUE(s.Good());
    // Limit and delta come from the record and replace the values that the default constructor
    // gave.
    EXPECT_EQ(in.Limit(), 5);
    EXPECT_EQ(in.Delta(), 3);
    ASSERT_EQ(in.Size(), 3u);
    EXPECT_EQ(in.At(0)->value_, -5);
    EXPECT_EQ(in.At(0)->name_, "Punkt \u00C4");
    EXPECT_EQ(in.At(1), nullptr);
    EXPECT_EQ(in.At(2)->value_, 42);
    EXPECT_EQ(in.At(2)->name_, std::nullopt);
}

TEST(Stream, GetRefusesUnknownAndUnexpectedObjects) {
    // Type numbers are stored low byte first: 39 05 is 1337, which has no loader, 2A 23 is 9002, a
    // TOtherItem where a TTestItem is asked for, and 2C 23 is 9004, whose loader returns null. All
    // three must end in the same status.
    const struct {
        const char* what;
        Bytes data;
        std::function<bool(TStream&)> get;  // true when an object came back
    } cases[] = {
        {"unregistered type",
         {0x39, 0x05, 0x00, 0x00},
         [](TStream& s) { return Get(s) != nullptr; }},
        {"object of another class",
         {0x2A, 0x23},
         [](TStream& s) { return GetAs<TTestItem>(s) != nullptr; }},
        {"loader that yields nothing", {0x2C, 0x23}, [](TStream& s) { return Get(s) != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TMemoryStream s(c.data);
        EXPECT_FALSE(c.get(s));
        EXPECT_EQ(s.Status(), stGetError);
    }
}

TEST(Stream, HostileInputSetsTheStatusWithoutReadingPastTheEnd) {
    auto readCollection = [](TStream& s) {
        TCollection<TTestItem> c;
        // An item is put in beforehand so that a load which clears the collection before it fails
        // would be noticed.
        c.Add(std::make_unique<TTestItem>(1, std::nullopt));
        EXPECT_FALSE(c.Load(s));
        EXPECT_EQ(c.Size(), 1u);  // a failed load leaves the contents alone
    };
    auto readText = [](TStream& s) { EXPECT_EQ(s.ReadText(), std::nullopt); };
    // 5000 headers of type 9003, each the child of the one before. The expected status is
    // stGetError and not stReadError, so the nesting has to be refused before the data runs out.
    Bytes deep;
    for (int i = 0; i < 5000; ++i) {
        deep.insert(deep.end(), {0x2B, 0x23});
    }
    // Lengths and counts are signed 16-bit numbers: FF FF is -1 and FF 7F is 32767. The count 30
    // 75 is 30000 with only two bytes behind the header, so it must be refused with a read error.
    const struct {
        const char* what;
        Bytes data;
        std::function<void(TStream&)> read;
        int status;
    } cases[] = {
        {"empty stream", {}, [](TStream& s) { EXPECT_EQ(s.ReadInt16(), 0); }, stReadError},
        {"half an int16", {0x07}, [](TStream& s) { EXPECT_EQ(s.ReadInt16(), 0); }, stReadError},
        {"cut-off real",
         {0x00, 0x00, 0xF8},
         [](TStream& s) { EXPECT_EQ(s.ReadReal(), 0.0); },
         stReadError},
        {"negative text length", {0xFF, 0xFF, 'a'}, readText, stReadError},
        {"text length beyond the end", {0x05, 0x00, 'a', 'b'}, readText, stReadError},
        {"huge text length", {0xFF, 0x7F}, readText, stReadError},
        {"negative count", {0xFF, 0xFF, 0x05, 0x00, 0x05, 0x00}, readCollection, stReadError},
        {"count far beyond the bytes",
         {0x30, 0x75, 0x30, 0x75, 0x05, 0x00, 0x00, 0x00},
         readCollection,
         stReadError},
        {"limit below count",
         {0x01, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00},
         readCollection,
         stReadError},
        {"cut-off header", {0x01, 0x00, 0x01}, readCollection, stReadError},
        {"cut-off item",
         {0x01, 0x00, 0x01, 0x00, 0x05, 0x00, 0x29, 0x23, 0x07},
         readCollection,
         stReadError},
        {"garbage item type",
         {0x01, 0x00, 0x01, 0x00, 0x05, 0x00, 0xFF, 0xFF},
         readCollection,
         stGetError},
        {"objects nested without end", deep, [](TStream& s) { EXPECT_EQ(Get(s), nullptr); },
         stGetError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TMemoryStream s(c.data);
        c.read(s);
        EXPECT_EQ(s.Status(), c.status);
        // The position may equal the size, which is the end, but must not pass it.
        EXPECT_LE(s.Position(), c.data.size());
    }
}

TEST(Stream, AfterAnErrorReadsYieldZeroAndWritesAreDropped) {
    TMemoryStream s({0x01, 0x00, 0x02, 0x00});
    // Four readable bytes are there, so the zeros below come from the error status and not from a
    // lack of data.
    s.SetError(stPutError);
    s.SetError(stReadError);  // the first error stays
    EXPECT_EQ(s.ReadInt16(), 0);
    EXPECT_EQ(s.ReadText(), std::nullopt);
    EXPECT_EQ(s.Position(), 0u);
    // Moved to the end, where a write that was not dropped would make the data longer than four
    // bytes.
    s.Seek(4);
    s.WriteInt16(5);
    s.WriteText("abc");
    EXPECT_EQ(s.Data().size(), 4u);
    EXPECT_EQ(s.Status(), stPutError);

    // A text too long for its length field fails the image; what came before stays.
    TImageStream image;
    image.WriteInt16(7);
    // 40000 exceeds 32767, the largest 16-bit signed length. The text must fail before its length
    // field is written, because Take returns just the two bytes of the 7; the 8 that follows is
    // dropped as well.
    image.WriteText(std::string(40000, 'a'));
    image.WriteInt16(8);
    EXPECT_EQ(image.Status(), stWriteError);
    EXPECT_EQ(image.Take(), (Bytes{0x07, 0x00}));
}

TEST(Stream, GrownLimitGrowsByDeltaWhenFull) {
    // Below the limit nothing changes; at 10 of 10 the delta of 5 gives 15. 32767 is the largest
    // value of the type, so there the limit stays instead of overflowing.
    const struct {
        std::int16_t count, limit, delta, expected;
    } cases[] = {
        {0, 10, 5, 10},           {9, 10, 5, 10},
        {10, 10, 5, 15},          {4, 4, 0, 5},  // no growth step: still room for the new item
        {32767, 32767, 5, 32767},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << "/" << c.limit << "/" << c.delta);
        EXPECT_EQ(GrownLimit(c.count, c.limit, c.delta), c.expected);
    }
}

namespace {

// The process id keeps test runs that go on at the same time from using each other's files.
std::string TempPath(const char* name) {
    return (std::filesystem::temp_directory_path() /
            (std::string("orthex_stream_") + std::to_string(getpid()) + name))
        .string();
}

}  // namespace

TEST(FileStream, RoundTripAcrossBufferBoundaries) {
    const std::string path = TempPath("_roundtrip");
    Bytes block(2500);
    for (std::size_t i = 0; i < block.size(); ++i) {
        // Because 7 is odd the pattern repeats only after 256 bytes, so a lost or doubled buffer
        // of 7 bytes would shift the values and show.
        block[i] = static_cast<std::uint8_t>(i * 7);
    }
    {
        TFileStream out(path, TFileStream::Mode::Create, 7);
        out.WriteText("ORTHEX 1.4");
        out.WriteBytes(block.data(), block.size());
        out.WriteReal(2.25);
        ASSERT_TRUE(out.Close());
    }
    // 12 is the length field of 2 bytes plus 10 characters; the real adds 8.
    EXPECT_EQ(std::filesystem::file_size(path), 12 + block.size() + 8);
    TFileStream in(path, TFileStream::Mode::Read, 7);
    // Counts what is left in the file and not only what the 7-byte buffer holds.
    EXPECT_EQ(in.Remaining(), 12 + block.size() + 8);
    EXPECT_EQ(in.ReadText(), "ORTHEX 1.4");
    Bytes back(block.size());
    EXPECT_TRUE(in.ReadBytes(back.data(), back.size()));
    EXPECT_EQ(back, block);
    EXPECT_EQ(in.ReadReal(), 2.25);
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(in.ReadByte(), 0);
    EXPECT_EQ(in.Status(), stReadError);
    std::filesystem::remove(path);
}

// Small values read one after the other, some from the buffer at hand and some across its
// end, keep the count of what is left; a closed stream yields nothing more.
TEST(FileStream, SmallReadsKeepTheirPlace) {
    const std::string path = TempPath("_small");
    {
        TFileStream out(path, TFileStream::Mode::Create, 5);
        // Groups of three bytes do not fit evenly into buffers of 5 or 7. The third number, for
        // example, takes bytes 6 and 7 and so crosses the end of the first 7 bytes read.
        for (int i = 0; i < 20; ++i) {
            out.WriteInt16(static_cast<std::int16_t>(i * 1000 - 7000));
            out.WriteByte(static_cast<std::uint8_t>(i));
        }
        ASSERT_TRUE(out.Close());
    }
    TFileStream in(path, TFileStream::Mode::Read, 7);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(in.ReadInt16(), i * 1000 - 7000) << i;
        // 20 groups of 3 bytes make 60. After the number of group i, 3 × i + 2 bytes are used, so
        // the first one leaves 58.
        EXPECT_EQ(in.Remaining(), 60u - 3 * i - 2) << i;
        EXPECT_EQ(in.ReadByte(), i) << i;
    }
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_TRUE(in.Good());
    TFileStream again(path, TFileStream::Mode::Read, 7);
    EXPECT_EQ(again.ReadInt16(), -7000);
    EXPECT_TRUE(again.Close());
    // Bytes already fetched into the buffer must not be handed out after Close.
    EXPECT_EQ(again.ReadInt16(), 0);
    EXPECT_EQ(again.Status(), stReadError);
    std::filesystem::remove(path);
}

TEST(FileStream, OpenFailureIsAnInitError) {
    TFileStream in(TempPath("_missing"), TFileStream::Mode::Read);
    EXPECT_EQ(in.Status(), stInitError);
    EXPECT_EQ(in.Remaining(), 0u);
    TFileStream out("/nonexistent-dir/x.geo", TFileStream::Mode::Create);
    EXPECT_EQ(out.Status(), stInitError);
    // Close also returns false for a stream that was never opened.
    EXPECT_FALSE(out.Close());
}

TEST(FileStream, WriteFailureIsReported) {
    // On Linux this device accepts being opened but fails each write as if the disk were full;
    // systems without it skip the test.
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    {
        // Fits into the buffer: only closing finds out.
        TFileStream small("/dev/full", TFileStream::Mode::Create);
        small.WriteText("ORTHEX 1.4");
        EXPECT_TRUE(small.Good());
        EXPECT_FALSE(small.Close());
        EXPECT_EQ(small.Status(), stWriteError);
    }
    {
        TFileStream large("/dev/full", TFileStream::Mode::Create, 16);
        const Bytes block(100, 0x55);
        // 100 bytes cannot wait in a buffer of 16, so the error shows during the write and Close
        // reports it again.
        large.WriteBytes(block.data(), block.size());
        EXPECT_EQ(large.Status(), stWriteError);
        EXPECT_FALSE(large.Close());
    }
}

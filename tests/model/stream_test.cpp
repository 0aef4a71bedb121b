/*
 * Checks the binary form of drawings: round trips, records built by hand, damaged records, number
 * lists, and objects read without a drawing. Put writes a type number in front of the record,
 * while Store and Load deal with the record alone, so a test that uses Put has to read that number
 * before calling Load. Failure shows in two places that must agree, the result of Load and the
 * status of the stream. Where possible whole records are compared as bytes, which covers each
 * stored field at once.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <numbers>

#include "model/angle.h"
#include "model/axis.h"
#include "model/base_circle.h"
#include "model/base_line.h"
#include "model/coord_point.h"
#include "model/fixed_angle_line.h"
#include "model/fixed_circle.h"
#include "model/fixed_segment.h"
#include "model/origin.h"
#include "model/unit_point.h"
#include "model_fixture.h"

namespace {

// Uses Store, so the bytes hold the record without its type number; callers compare the types
// separately.
std::vector<std::uint8_t> Bytes(const TStreamable& object) {
    TMemoryStream s;
    object.Store(s);
    return s.Data();
}

struct StreamTest : TModelFixture, ::testing::Test {};

// A stream that holds no bytes ready: every read asks it.
class TUnheldStream : public TStream {
  public:
    explicit TUnheldStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    // The base class can learn from this how much is left before it asks for bytes.
    std::size_t Remaining() const override { return bytes_.size() - pos_; }

  protected:
    std::size_t DoRead(void* data, std::size_t n) override {
        // Expects n to be at most Remaining(); the copy goes straight from the current position.
        std::memcpy(data, bytes_.data() + pos_, n);
        pos_ += n;
        return n;
    }
    // Accepts nothing, as this stream serves reading only.
    std::size_t DoWrite(const void*, std::size_t) override { return 0; }

  private:
    std::vector<std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

TEST_F(StreamTest, EveryClassComesBackAsItWasStored) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(200, 120);
    TBasePoint* c = Point(150, 200);
    Make<TSegment>(a->Number(), b->Number(), true);
    Make<TLine>(a->Number(), c->Number(), false);
    Make<TBaseLine>(std::int16_t{10}, std::int16_t{20}, std::int16_t{30}, std::int16_t{50}, true);
    Make<TCircle>(a->Number(), b->Number(), true);
    Make<TBaseCircle>(std::int16_t{300}, std::int16_t{300}, std::int16_t{340}, std::int16_t{330},
                      true);
    Make<TFixedCircle>(c->Number(), 40.0, true);
    // Set by hand so that the round trip also covers the flag in its true state.
    Make<TAngle>(a->Number(), b->Number(), c->Number(), true)->swapped = true;
    // The length is the present distance between b and c, so the segment already fits and the
    // later drag can be checked against that same distance.
    Make<TFixedSegment>(b->Number(), c->Number(), Distance(b->Position(), c->Position()), true)
        ->Bind();
    Make<TFixedAngleLine>(a->Number(), b->Number(), 0.25, true);
    Make<TCoordPoint>(1.5, -2.0, true);
    TBasePoint* unnamed = Point(5, 5, false);
    // A missing name is a state of its own and must come back as missing.
    unnamed->name.reset();
    ASSERT_TRUE(b->IsFriend(c->Number()));

    TMemoryStream s;
    Put(s, &drawing);
    ASSERT_TRUE(s.Good());

    TDrawing loaded(ctx);
    s.Seek(0);
    // Load expects to stand behind the type number that Put wrote.
    ASSERT_EQ(s.ReadInt16(), stDrawing);
    ASSERT_TRUE(loaded.Load(s));
    EXPECT_EQ(s.Remaining(), 0u) << "every record read exactly";
    ASSERT_EQ(loaded.Count(), drawing.Count());
    // After a load the active part reaches to the last object.
    EXPECT_EQ(loaded.activeEnd, loaded.Count() - 1);
    EXPECT_EQ(loaded.nextNumber, drawing.nextNumber);
    EXPECT_EQ(loaded.pointCounter, drawing.pointCounter);
    EXPECT_EQ(loaded.segmentCounter, drawing.segmentCounter);
    EXPECT_EQ(loaded.lineCounter, drawing.lineCounter);
    EXPECT_EQ(loaded.circleCounter, drawing.circleCounter);
    EXPECT_EQ(loaded.angleCounter, drawing.angleCounter);
    for (int i = 0; i < drawing.Count(); ++i) {
        EXPECT_EQ(loaded.At(i)->StreamType(), drawing.At(i)->StreamType()) << i;
        const TGeoObject& back = *loaded.At(i);
        const TGeoObject& original = *drawing.At(i);
        // typeid looks at the dynamic type only through a reference to the object, hence the two
        // references above.
        EXPECT_EQ(typeid(back), typeid(original)) << i;
        EXPECT_EQ(Bytes(*loaded.At(i)), Bytes(*drawing.At(i))) << i;
        // Objects must belong to the drawing that loaded them, not to the one they were stored
        // from.
        EXPECT_EQ(&loaded.At(i)->Drawing(), &loaded);
    }
    EXPECT_FALSE(loaded.ObjectByNumber(unnamed->Number())->name.has_value());
    EXPECT_TRUE(loaded.CheckRelations());
    // The loaded drawing works: dragging b pulls its friend c along.
    const auto* lc = dynamic_cast<TBasePoint*>(loaded.ObjectByNumber(c->Number()));
    // DragUpdate is given just the object's number; the target place has to be in dragX and dragY
    // beforehand.
    loaded.dragX = 200;
    loaded.dragY = 300;
    loaded.DragUpdate(b->Number());
    EXPECT_NEAR(Distance({200, 300}, lc->Position()), Distance(b->Position(), c->Position()), 1e-9);
}

// Little-endian record writer for fixtures built from the file layout.
struct TBytes {
    std::vector<std::uint8_t> data;
    // Low byte first: 0x3200 becomes 00 32, and a negative value such as -2 becomes FE FF.
    TBytes& I16(int v) {
        data.push_back(static_cast<std::uint8_t>(v & 0xFF));
        data.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
        return *this;
    }
    // Copies the eight bytes as the machine holds them, so the result is little-endian on a
    // little-endian machine.
    TBytes& Real(double v) {
        std::uint8_t raw[8];
        std::memcpy(raw, &v, 8);
        data.insert(data.end(), raw, raw + 8);
        return *this;
    }
    // A 16-bit length comes first and no terminating zero follows.
    TBytes& Text(const std::string& t) {
        I16(static_cast<int>(t.size()));
        data.insert(data.end(), t.begin(), t.end());
        return *this;
    }
    // Base record up to the children.
    TBytes& Base(int number, int kind, const std::string& name, int colour, int lineStyle,
                 int width, int pen, int brush, int style, int flags, int p1, int p2, int p3) {
        I16(number).I16(kind).Text(name).I16(colour).I16(lineStyle).I16(width).I16(pen);
        return I16(brush).I16(style).I16(flags).I16(p1).I16(p2).I16(p3);
    }
    // A list is its type number 50, the count, limit and delta, then the numbers, with type number
    // 152 in front of each. {2} with 5, 5 takes 8 + 4 bytes.
    TBytes& Numbers(std::vector<int> numbers, int limit, int delta) {
        I16(50).I16(static_cast<int>(numbers.size())).I16(limit).I16(delta);
        for (int n : numbers) {
            I16(152).I16(n);
        }
        return *this;
    }
};

TEST_F(StreamTest, DrawingRecordBuiltFromTheLayoutLoads) {
    TBytes b;
    b.I16(3).I16(2).I16(1).I16(1).I16(2).I16(1);  // nextNumber, then the five name counters
    b.I16(2).I16(10).I16(5);                      // the collection: 2 objects
    b.I16(153).Base(1, 10, "P1", 0, 0, 1, 5, 1, 2, 0x3200, 0, 0, 0);
    // The children list names object 2, which in turn has 1 as its first parent; the relation
    // check at the end needs both sides. The second and third reals are x and y, and the last list
    // holds the friends.
    b.Numbers({2}, 5, 5).Real(0.0).Real(100.0).Real(50.0).Numbers({}, 0, 3);
    b.I16(177).Base(2, 42, "", 2, 1, 2, 1, 1, 2, 0x3200, 1, 0, 0);
    // The last real is the circle's radius of 30.
    b.Numbers({}, 5, 5).Real(0.0).Real(100.0).Real(50.0).Real(0.0).Real(0.0).Real(30.0);

    TMemoryStream s(b.data);
    TDrawing loaded(ctx);
    ASSERT_TRUE(loaded.Load(s));
    EXPECT_EQ(s.Remaining(), 0u);
    ASSERT_EQ(loaded.Count(), 2);
    EXPECT_EQ(loaded.nextNumber, 3);
    EXPECT_EQ(loaded.pointCounter, 2);
    EXPECT_EQ(loaded.circleCounter, 2);
    const auto* p = dynamic_cast<TBasePoint*>(loaded.ObjectByNumber(1));
    const auto* k = dynamic_cast<TFixedCircle*>(loaded.ObjectByNumber(2));
    ASSERT_NE(p, nullptr);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(p->NameText(), "P1");
    EXPECT_EQ(p->pen, 5);
    EXPECT_EQ(p->flags, 0x3200);
    EXPECT_EQ(p->children.ToVector(), (std::vector<std::int16_t>{2}));
    // Limit and delta come from the record, here 0 and 3, even though the list is empty.
    EXPECT_EQ(p->friends.Limit(), 0);
    EXPECT_EQ(p->friends.Delta(), 3);
    EXPECT_DOUBLE_EQ(p->y, 50);
    EXPECT_FALSE(k->name.has_value());
    EXPECT_EQ(k->colour, 2);
    EXPECT_EQ(k->lineStyle, 1);
    EXPECT_EQ(k->penWidth, 2);
    EXPECT_EQ(k->parents[0], 1);
    EXPECT_DOUBLE_EQ(k->radius, 30);
    EXPECT_TRUE(loaded.CheckRelations());
    // Written again, the record is the same bytes.
    TMemoryStream out;
    loaded.Store(out);
    // This holds because loading had nothing to correct: the stored next number, 3, is already
    // above the highest object number, 2.
    EXPECT_EQ(out.Data(), b.data);
}

TEST_F(StreamTest, DamagedRecordsFailWithoutObjects) {
    TBytes good;
    // The next number, five name counters and the collection's count, limit and delta: nine 16-bit
    // values, or 18 bytes, before the first object.
    good.I16(2).I16(2).I16(1).I16(1).I16(1).I16(1).I16(1).I16(5).I16(5);
    good.I16(153).Base(1, 10, "P1", 0, 0, 1, 1, 1, 2, 0x3200, 0, 0, 0);
    good.Numbers({}, 5, 5).Real(0.0).Real(1.0).Real(2.0).Numbers({}, 0, 3);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // The record ends with an empty friends list of 8 bytes; losing 3 removes its delta and half
    // of its limit.
    std::vector<std::uint8_t> truncated(good.data.begin(), good.data.end() - 3);
    std::vector<std::uint8_t> unknownType = good.data;
    // Offset 18 is the low byte of 153, whose high byte is 0, so the type number becomes 99.
    unknownType[18] = 99;  // the object's type number
    std::vector<std::uint8_t> wrongList = good.data;
    // Eight bytes from the end is the low byte of the list's type number, 50.
    wrongList[wrongList.size() - 8] = 152;  // friends given as a number, not a list
    for (const Case& c : {Case{"truncated", truncated}, Case{"unknown type", unknownType},
                          Case{"wrong list", wrongList}}) {
        TMemoryStream s(c.bytes);
        TDrawing loaded(ctx);
        EXPECT_FALSE(loaded.Load(s)) << c.what;
        EXPECT_FALSE(s.Good()) << c.what;
        // Even an object that was read almost to its end must not stay in the drawing after a
        // failure.
        EXPECT_EQ(loaded.Count(), 0) << c.what;
    }
    // The undamaged record loads, which shows that the failures above come from the damage and not
    // from the fixture.
    TMemoryStream s(good.data);
    TDrawing loaded(ctx);
    EXPECT_TRUE(loaded.Load(s));
}

// Lists of numbers as files hold them: absent entries are skipped; any other item, or a
// record cut short, fails the list, and only a read that got through the record replaces it.
TEST_F(StreamTest, NumberListsReadTheirRecordOrFail) {
    struct Case {
        const char* what;
        TBytes bytes;
        int status;
        std::vector<std::int16_t> numbers;
        int limit;
        std::size_t left = 0;  // bytes behind the list
    };
    // The list starts as {1, 2} with limit 5, so the expected contents show whether it was
    // replaced. An inner list is read through and then refused, which leaves the list empty with
    // the record's limit of 2. An unknown item, a cut record or a count above the limit leaves the
    // old numbers standing.
    const Case cases[] = {
        {"numbers and an absent entry",
         TBytes().I16(50).I16(3).I16(6).I16(2).I16(152).I16(7).I16(0).I16(152).I16(9).I16(77),
         stOk,
         {7, 9},
         6,
         2},
        {"no list", TBytes().I16(0).I16(77), stOk, {}, 5, 2},
        {"a list inside",
         TBytes().I16(50).I16(2).I16(2).I16(1).Numbers({3}, 1, 1).I16(152).I16(8),
         stGetError,
         {},
         2},
        {"an unknown item",
         TBytes().I16(50).I16(1).I16(1).I16(1).I16(99).I16(8),
         stGetError,
         {1, 2},
         5},
        {"cut short",
         TBytes().I16(50).I16(2).I16(2).I16(1).I16(152).I16(4).I16(152),
         stReadError,
         {1, 2},
         5},
        {"more than room for", TBytes().I16(50).I16(2).I16(1).I16(1), stReadError, {1, 2}, 5},
        {"a number in place of the list", TBytes().I16(152).I16(4), stGetError, {}, 5},
    };
    // Bytes held ready are read straight from memory, others one value at a time: both alike.
    for (const Case& c : cases) {
        TMemoryStream held(c.bytes.data);
        TUnheldStream unheld(c.bytes.data);
        for (TStream* s : {static_cast<TStream*>(&held), static_cast<TStream*>(&unheld)}) {
            const std::string what = std::string(c.what) + (s == &held ? ", held" : ", unheld");
            // Filled beforehand, so that an untouched list can be told from an emptied one.
            TNumberList list(5, 5);
            list.Append(1);
            list.Append(2);
            EXPECT_EQ(list.Load(*s), c.status == stOk) << what;
            EXPECT_EQ(s->Status(), c.status) << what;
            EXPECT_EQ(list.ToVector(), c.numbers) << what;
            EXPECT_EQ(list.Limit(), c.limit) << what;
            // The reading position matters only after success, when the bytes behind the list must
            // still be there for the next reader.
            if (c.status == stOk) {
                EXPECT_EQ(s->Remaining(), c.left) << what;
            }
        }
    }
}

TEST_F(StreamTest, ObjectsCannotBeReadOutsideADrawing) {
    TMemoryStream s;
    Put(s, drawing.At(5 - 1));
    s.Seek(0);
    // The stored record is complete, but Get has no drawing to put the object into, so it returns
    // null and sets the stream's error status.
    EXPECT_EQ(Get(s), nullptr);
    EXPECT_EQ(s.Status(), stGetError);
}

}  // namespace

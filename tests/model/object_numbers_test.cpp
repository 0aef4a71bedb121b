// Object numbers are 16-bit and never given out twice: the last one is handed out, none after
// it, and a drawing whose numbers are all used keeps that state through saving and loading.

#include <gtest/gtest.h>

#include <algorithm>

#include "model/coord_point.h"
#include "model/kinds.h"
#include "model_fixture.h"

namespace {

struct ObjectNumbersTest : TModelFixture, ::testing::Test {
    // The drawing written and read back.
    std::unique_ptr<TDrawing> Reloaded(std::int16_t* storedCounter = nullptr) {
        TMemoryStream s;
        drawing.Store(s);
        s.Seek(0);
        if (storedCounter != nullptr) {
            *storedCounter = s.ReadInt16();
            s.Seek(0);
        }
        auto loaded = std::make_unique<TDrawing>(ctx);
        EXPECT_TRUE(loaded->Load(s));
        return loaded;
    }
};

TEST_F(ObjectNumbersTest, TheLastNumberIsGivenOutAndNoneAfterIt) {
    drawing.nextNumber = 32766;
    EXPECT_TRUE(drawing.CanTakeNumbers(2));
    EXPECT_FALSE(drawing.CanTakeNumbers(3));
    EXPECT_EQ(Point(10, 10)->Number(), 32766);
    EXPECT_EQ(Point(20, 20)->Number(), 32767);
    EXPECT_FALSE(drawing.CanTakeNumbers(1));
    EXPECT_TRUE(drawing.CanTakeNumbers(0));

    // Saved and loaded, the drawing stays full: the stored counter cannot go past the
    // highest number, and the loader does not hand that number out again.
    std::int16_t stored = 0;
    std::unique_ptr<TDrawing> loaded = Reloaded(&stored);
    EXPECT_EQ(stored, 32767);
    EXPECT_FALSE(loaded->CanTakeNumbers(1));
    ASSERT_NE(loaded->ObjectByNumber(32767), nullptr);
    EXPECT_EQ(loaded->ObjectByNumber(32767)->kind, kBasePoint);
}

TEST_F(ObjectNumbersTest, ALoadRaisesEveryStaleCounterPastTheHighestNumber) {
    drawing.nextNumber = 32767;
    Point(10, 10);
    for (int stale : {1, 7, 32767, -32768}) {
        drawing.nextNumber = stale;
        EXPECT_FALSE(Reloaded()->CanTakeNumbers(1)) << stale;
    }
}

TEST_F(ObjectNumbersTest, FixingAndReleasingAPointUsesNoNumber) {
    drawing.nextNumber = 32767;
    const std::int16_t n = Point(430, 270)->Number();
    ASSERT_FALSE(drawing.CanTakeNumbers(1));
    const std::int16_t unit = drawing.At(4)->Number();

    TBasePoint* fixed = drawing.ConvertToCoordPoint(n);
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->Number(), n);
    EXPECT_EQ(fixed->kind, kCoordPoint);
    EXPECT_EQ(drawing.ObjectByNumber(n), fixed);
    EXPECT_EQ(drawing.nextNumber, 32768);
    const auto& children = drawing.ObjectByNumber(unit)->children.Items();
    EXPECT_EQ(std::count(children.begin(), children.end(), n), 1);

    TBasePoint* released = drawing.ConvertToBasePoint(n);
    ASSERT_NE(released, nullptr);
    EXPECT_EQ(released->Number(), n);
    EXPECT_EQ(released->kind, kBasePoint);
    EXPECT_EQ(drawing.nextNumber, 32768);
    const auto& after = drawing.ObjectByNumber(unit)->children.Items();
    EXPECT_EQ(std::count(after.begin(), after.end(), n), 0);
}

}  // namespace

/*
 * Checks which object wins when several lie under the mouse. Pick runs FindHits and then
 * ChoosePick for a given command mode with scripted dialog answers, while the double click rules
 * are checked through ObjectAt directly. The figures overlap on purpose, so that one pixel hits a
 * known set of objects.
 */
#include <gtest/gtest.h>

#include "construct/pick_choice.h"
#include "model/circle.h"
#include "model/kinds.h"
#include "model/line.h"
#include "model/segment.h"
#include "scripted_dialogs.h"

namespace {

class PickChoiceTest : public ::testing::Test, public TModesFixture {
  protected:
    // The drawing goes in as the first and true as the last constructor argument, so callers pass
    // just the numbers of the defining objects.
    template <class T, class... Args>
    T* Make(Args... args) {
        return Drawing().Add(std::make_unique<T>(Drawing(), args..., true));
    }
    std::int16_t Pick(int mode, int x, int y) {
        THitList hits = FindHits(Drawing(), x, y, 100);
        bool asked = false;
        return ChoosePick(Drawing(), hits, mode, dialogs, asked);
    }
};

TEST_F(PickChoiceTest, EditingModesPreferTheSingleHitOfTheLowestClass) {
    TBasePoint* a = Point(100, 300);
    TBasePoint* b = Point(500, 300);
    Make<TSegment>(a->Number(), b->Number());
    Make<TLine>(a->Number(), b->Number());
    TBasePoint* p = Point(300, 300);
    EXPECT_EQ(Pick(119, 300, 300), p->Number());
    EXPECT_TRUE(dialogs.offered.empty());
    // Elsewhere every hit is offered: the point, the segment and the line.
    dialogs.choices.push_back(-1);
    // The queued -1 makes ChooseObject clear the candidates and return false, which the pick
    // reports as 0.
    EXPECT_EQ(Pick(122, 300, 300), 0);
    ASSERT_EQ(dialogs.offered.size(), 1u);
    EXPECT_EQ(dialogs.offered[0].size(), 3u);

    // Where two lines cross, neither wins.
    TLine* cross = Make<TLine>(Point(600, 100)->Number(), Point(600, 200)->Number());
    // The 1 is an index into the offered candidates, not an object number.
    dialogs.choices.push_back(1);
    EXPECT_NE(Pick(112, 600, 300), 0);
    // The list counts both calls, so a second entry proves that this pick had to ask.
    EXPECT_EQ(dialogs.offered.size(), 2u);
    (void)cross;
}

TEST_F(PickChoiceTest, DoubleClicksPreferPointsThenSegments) {
    TBasePoint* a = Point(100, 300);
    TBasePoint* b = Point(500, 300);
    TSegment* segment = Make<TSegment>(a->Number(), b->Number());
    // A circle of radius 80 around (300, 250) crosses the segment at x = 300 ± 62.4; a line
    // through (238, 100) and (238, 500) crosses it there too.
    Make<TCircle>(Point(300, 250)->Number(), Point(380, 250)->Number());
    Make<TLine>(Point(238, 100)->Number(), Point(238, 500)->Number());
    EXPECT_EQ(ObjectAt(Drawing(), 238, 300), segment->Number());
    TBasePoint* on = Point(238, 300);
    EXPECT_EQ(ObjectAt(Drawing(), 238, 300), on->Number());
    EXPECT_EQ(ObjectAt(Drawing(), 10, 10), 0);
}

}  // namespace

/*
 * Checks the name labels that belong to points, segments, lines, circles and angles. Naming an
 * owner puts a label at the front of its child list, and the tests reach it from there. They then
 * drag, hide, pick and draw it, and compare its place with the owner's geometry. The owner's
 * OF_LABELLED flag has to follow the state of the front label throughout.
 */
#include <gtest/gtest.h>

#include "model/angle.h"
#include "model/circle.h"
#include "model/kinds.h"
#include "model/line.h"
#include "model/name_label.h"
#include "text_metrics.h"

namespace {

struct Labels : TTextFixture, ::testing::Test {
    // Only the front child is looked at; the result is null if that child is something other than
    // a label.
    TNameLabel* LabelOf(TGeoObject* owner) { return dynamic_cast<TNameLabel*>(owner->ChildAt(0)); }
    void DragLabel(TNameLabel* label, int fromX, int fromY, int toX, int toY) {
        drawing.dragX = static_cast<std::int16_t>(fromX);
        drawing.dragY = static_cast<std::int16_t>(fromY);
        // StartDrag has to run while the drag position is still the grip point, and Recompute
        // after it has moved; EndDrag then closes the drag, and the new place must outlast it.
        label->StartDrag();
        drawing.dragX = static_cast<std::int16_t>(toX);
        drawing.dragY = static_cast<std::int16_t>(toY);
        label->Recompute();
        label->EndDrag();
    }
};

TEST_F(Labels, EveryOwnerGetsItsLabelClassAndKeepsADraggedPlace) {
    TBasePoint* a = Point(300, 300);
    TBasePoint* b = Point(450, 250);
    TBasePoint* c = Point(350, 200);
    TGeoObject* owners[] = {
        a,
        Make<TSegment>(a->Number(), b->Number(), true),
        Make<TLine>(a->Number(), c->Number(), true),
        Make<TCircle>(a->Number(), b->Number(), true),
        Make<TAngle>(b->Number(), a->Number(), c->Number(), true),
    };
    const std::int16_t kinds[] = {kPointLabel, kSegmentLabel, kLineLabel, kCircleLabel,
                                  kAngleLabel};
    for (int i = 0; i < 5; ++i) {
        TGeoObject* owner = owners[i];
        // The point a already has the segment, line, circle and angle depending on it, so its
        // label must be put in front of them to be found as child 0.
        owner->ShowName(true);
        TNameLabel* label = LabelOf(owner);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->kind, kinds[i]);
        EXPECT_TRUE(owner->flags & OF_LABELLED);
        EXPECT_TRUE(label->IsShown());
        // The place a drag leaves the label at survives the next computation.
        const int x = DeviceCoord(label->posX);
        const int y = DeviceCoord(label->posY);
        DragLabel(label, x, y, x + 17, y - 23);
        label->Recompute();
        // The expected place is counted from the rounded start, so the label has to land on the
        // drag position itself without keeping a fraction of its old place.
        EXPECT_NEAR(label->posX, x + 17, 1e-6) << label->kind;
        EXPECT_NEAR(label->posY, y - 23, 1e-6) << label->kind;
    }
}

TEST_F(Labels, SegmentLabelKeepsSideAndFractionWhenTheSegmentTurns) {
    TBasePoint* a = Point(300, 300);
    TBasePoint* b = Point(500, 300);
    TSegment* s = Make<TSegment>(a->Number(), b->Number(), true);
    s->ShowName(true);
    TNameLabel* label = LabelOf(s);
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(label->posX, 400, 1e-9);
    EXPECT_NEAR(label->posY, 285, 1e-9) << "15 above the middle";
    DragLabel(label, 400, 285, 450, 330);
    // The side above this segment counts as positive, so 30 below is -30. The fraction along it is
    // (450 - 300) / 200 = 0.75.
    EXPECT_NEAR(label->offA, -30, 1e-9);
    EXPECT_NEAR(label->offB, 0.75, 1e-9);
    Drag(b, 300, 500);
    // The segment now points down from (300, 300) to (300, 500). Three quarters along is (300,
    // 450), and the side that was below has turned to the left, hence x = 300 - 30.
    EXPECT_NEAR(label->posX, 270, 1e-9);
    EXPECT_NEAR(label->posY, 450, 1e-9);
}

TEST_F(Labels, HiddenLabelGivesWayToANewOne) {
    TBasePoint* a = Point(300, 300);
    a->SetName("A");
    TNameLabel* first = LabelOf(a);
    // The hidden label stays among the children, but the owner no longer counts as labelled, which
    // is why ShowName makes a second one.
    first->SetVisible(false);
    EXPECT_FALSE(a->flags & OF_LABELLED);
    a->ShowName(true);
    TNameLabel* second = LabelOf(a);
    EXPECT_NE(second, first);
    EXPECT_TRUE(a->flags & OF_LABELLED);
    a->SetName("B");
    EXPECT_EQ(LabelOf(a), second) << "renaming redraws the label, it makes no new one";
    drawing.DeleteWithDependants(first->Number());
    EXPECT_TRUE(a->flags & OF_LABELLED) << "only the front label stands for the owner";
}

TEST_F(Labels, LabelHidesWithItsOwnerAndIsPickedOnItsText) {
    TBasePoint* a = Point(300, 300);
    a->SetName("AB");
    TNameLabel* label = LabelOf(a);
    // "AB" is 16 × 16, centred on (315, 310).
    EXPECT_EQ(label->DistanceTo(307, 302), 0);
    EXPECT_EQ(label->DistanceTo(322, 317), 0);
    // The box runs from x = 307 up to but not including 323, and 10000 means no hit.
    EXPECT_EQ(label->DistanceTo(323, 310), 10000);
    Drag(a, 5000, 300);
    EXPECT_FALSE(label->IsDefined()) << "the owner is out of range";
    Drag(a, 300, 300);
    EXPECT_TRUE(label->IsShown());
    a->SetVisible(false);
    EXPECT_FALSE(label->flags & OF_VISIBLE);
    EXPECT_FALSE(a->flags & OF_LABELLED);
}

TEST_F(Labels, TextGoesThroughTheTextOutputInTheOwnersColour) {
    TBasePoint* a = Point(300, 300);
    a->SetStyle(2, -1, -1, -1);
    dc.calls.clear();
    a->SetName("AB");
    const auto blits = dc.Only("BitBlt");
    ASSERT_EQ(blits.size(), 1u);
    // The target rectangle is the same 16 × 16 box at (307, 302) in which the label is picked.
    EXPECT_EQ(blits[0].args, (std::vector<int>{307, 302, 16, 16}));
    EXPECT_EQ(blits[0].brush, styles.brushes.BrushHandle(LabelOf(a)->brush));
    EXPECT_EQ(LabelOf(a)->colour, 2);
}

}  // namespace

/*
 * Checks how a parsed term is tied to the measures it reads: entering an owner in their child
 * lists, looking at their marks, and restoring the parent lists stored in the tree. The fixture
 * parses one term with three measure calls, two of which share a distance measure. Tests then
 * alter the drawing or a copy of the tree and compare what the term does. A last test fixes the
 * bit layout of a packed parent list.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "fake_drawing.h"
#include "terms/term.h"

namespace {

class TermBinding : public ::testing::Test {
  protected:
    TermBinding() {
        a = drawing.AddPoint("A");
        b = drawing.AddPoint("B");
        c = drawing.AddPoint("C");
        // Parsing creates the distance measure, the angle and the angle measure; D(B;A) finds the
        // first measure again.
        term.Parse(drawing, "D(A;B) + W(A;B;C) * D(B;A)");
        // Root is the sum and its left child the D(A;B) call, whose right child holds the
        // measure's number.
        distance = NodeNumber(term.Root()->left->right->value);
        angleMeasure = drawing.Named("w(A;B;C)")->number;
    }

    TFakeDrawing drawing;
    TTerm term;
    std::int16_t a, b, c, distance, angleMeasure;
    static constexpr std::int16_t kOwner = 77;
};

TEST_F(TermBinding, RegisterAddsTheOwnerToEveryMeasureReadAndUnregisterRemovesIt) {
    // The 5 is an entry of someone else; it must survive both Register and Unregister.
    drawing.Find(distance)->children = {5};
    term.Register(drawing, kOwner);
    // D(A;B) and D(B;A) read the same measure: two entries.
    EXPECT_EQ(drawing.Find(distance)->children, (std::vector<std::int16_t>{5, kOwner, kOwner}));
    EXPECT_EQ(drawing.Find(angleMeasure)->children, std::vector<std::int16_t>{kOwner});
    term.Unregister(drawing, kOwner);
    EXPECT_EQ(drawing.Find(distance)->children, std::vector<std::int16_t>{5});
    EXPECT_TRUE(drawing.Find(angleMeasure)->children.empty());
}

TEST_F(TermBinding, MeasuresUnmarkedLooksAtTheMeasuresOnly) {
    EXPECT_TRUE(term.MeasuresUnmarked(drawing));
    drawing.Find(a)->marked = true;
    EXPECT_TRUE(term.MeasuresUnmarked(drawing));
    drawing.Find(angleMeasure)->marked = true;
    EXPECT_FALSE(term.MeasuresUnmarked(drawing));
}

TEST_F(TermBinding, CompleteParentListsRebuildsWhatOlderFilesLack) {
    auto old = term.Copy();
    // The parent list hangs to the right of the measure number, so cutting it there leaves the
    // number in place.
    ForEachMeasureNode(old->Root(), [&](TTermNode& call) { call.right->right.reset(); });
    // The distance measure's parents come in its own order; the angle's in the written one.
    drawing.Find(distance)->parents = {b, a, 0};
    old->CompleteParentLists(drawing);
    std::vector<TParentList> lists;
    ForEachMeasureNode(old->Root(), [&](const TTermNode& call) {
        ASSERT_NE(call.right->right, nullptr);
        lists.push_back(UnpackParentList(call.right->right->value));
    });
    // The calls are visited as D(A;B), W(A;B;C), D(B;A). Both distances now read {b, a}, because
    // the list comes from the measure and not from the text.
    EXPECT_EQ(lists, (std::vector<TParentList>{{b, a, 0, 0}, {a, b, c, 0}, {b, a, 0, 0}}));

    // Existing lists stay; a measure or angle that is gone leaves the list missing.
    auto partial = term.Copy();
    ForEachMeasureNode(partial->Root(), [&](TTermNode& call) {
        if (call.op == toAngleWidth) {
            call.right->right.reset();
        }
    });
    // {c, c} would show up in the result if an existing list were overwritten. Erasing the angle
    // leaves its measure without a source for the three points.
    drawing.Find(distance)->parents = {c, c, 0};
    std::erase_if(drawing.objects, [](auto& o) { return o.kind == 52; });
    partial->CompleteParentLists(drawing);
    lists.clear();
    ForEachMeasureNode(partial->Root(), [&](const TTermNode& call) {
        lists.push_back(call.right->right ? UnpackParentList(call.right->right->value)
                                          : TParentList{-1, -1, -1, -1});
    });
    EXPECT_EQ(lists, (std::vector<TParentList>{{a, b, 0, 0}, {-1, -1, -1, -1}, {b, a, 0, 0}}));
}

TEST(ParentList, PacksFourNumbersLeastSignificantWordFirst) {
    const double packed = PackParentList({1, 2, -3, 0});
    std::uint64_t bits;
    std::memcpy(&bits, &packed, sizeof bits);
    // Read from the low end: 1 is 0001, 2 is 0002, -3 is FFFD in two's complement, and 0 fills the
    // top word. The bits are compared because the double's numeric value says nothing useful.
    EXPECT_EQ(bits, 0x0000'FFFD'0002'0001u);
    EXPECT_EQ(UnpackParentList(packed), (TParentList{1, 2, -3, 0}));
}

}  // namespace

/*
 * Checks the pen and brush tables in memory: the four entries of a new table, the lookup that
 * appends a missing style, the fallback for indices outside the table, and compaction. Objects
 * refer to styles by an index that counts from 1, so Compact gets pointers to those indices and
 * rewrites them as it removes entries. An object must resolve to the same pen or brush afterwards,
 * which is why handles are compared as well as numbers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "styles/colours.h"
#include "styles/styletables.h"

namespace {

// The colour is an index into ColourTable and is not range-checked here. PenIndex takes it as its
// first argument, this helper as its last.
TLogPen Pen(std::int16_t style, std::int16_t width, int colour) {
    return {style, width, ColourTable[static_cast<std::size_t>(colour)]};
}
TLogBrush Brush(int colour) {
    return {BS_SOLID, ColourTable[static_cast<std::size_t>(colour)], 0};
}

TEST(StyleTables, NewTablesHoldTheStateStylesWhereTheIndicesPoint) {
    const TStyleTables t;
    ASSERT_EQ(t.pens.Size(), 4u);
    ASSERT_EQ(t.brushes.Size(), 4u);
    EXPECT_EQ(t.pens.Entries().Limit(), 10);
    EXPECT_EQ(t.pens.Entries().Delta(), 5);

    EXPECT_EQ(t.pens.PenHandle(t.penStates.first), Pen(PS_SOLID, 0, 0));
    EXPECT_EQ(t.pens.PenHandle(t.penStates.shown), Pen(PS_DASH, 0, 1));
    EXPECT_EQ(t.pens.PenHandle(t.penStates.highlight), Pen(PS_DASH, 3, 7));
    EXPECT_EQ(t.pens.PenHandle(t.penStates.macroStart), Pen(PS_SOLID, 3, 3));
    EXPECT_EQ(t.brushes.BrushHandle(t.brushStates.first), Brush(0));
    EXPECT_EQ(t.brushes.BrushHandle(t.brushStates.shown), Brush(1));
    EXPECT_EQ(t.brushes.BrushHandle(t.brushStates.highlight), Brush(7));
    EXPECT_EQ(t.brushes.BrushHandle(t.brushStates.macroStart), Brush(3));
}

TEST(PenTable, IndexFindsOrAppends) {
    TPenTable pens;
    EXPECT_EQ(pens.PenIndex(0, PS_SOLID, 0, 0), 1);
    EXPECT_EQ(pens.PenIndex(3, PS_SOLID, 3, 3), 4);
    EXPECT_EQ(pens.Size(), 4u);

    EXPECT_EQ(pens.PenIndex(0, PS_SOLID, 1, 1), 5);  // width 1 differs from width 0
    EXPECT_EQ(pens.PenIndex(2, PS_DOT, 1, 1), 6);
    // Asking again for a style appended earlier gives its old index, so the size stays at 6.
    EXPECT_EQ(pens.PenIndex(0, PS_SOLID, 1, 1), 5);
    EXPECT_EQ(pens.Size(), 6u);
    EXPECT_EQ(pens.PenHandle(6), Pen(PS_DOT, 1, 2));
}

TEST(BrushTable, IndexFindsOrAppends) {
    TBrushTable brushes;
    EXPECT_EQ(brushes.BrushIndex(7, BS_SOLID, 0), 3);
    EXPECT_EQ(brushes.BrushIndex(2, BS_SOLID, 0), 5);
    EXPECT_EQ(brushes.BrushIndex(2, BS_NULL, 0), 6);
    EXPECT_EQ(brushes.BrushIndex(2, BS_SOLID, 0), 5);
    EXPECT_EQ(brushes.Size(), 6u);
    EXPECT_EQ(brushes.BrushHandle(5), Brush(2));
}

TEST(StyleTables, IndicesOutsideTheTableGiveTheFirstEntry) {
    TStyleTables t;
    t.pens.PenIndex(2, PS_SOLID, 1, 1);
    t.brushes.BrushIndex(2, BS_SOLID, 0);
    // One style was appended to each table, so indices 1 to 5 exist and 6 is the first beyond the
    // end.
    for (int index : {0, -1, 6, 32767}) {
        EXPECT_EQ(t.pens.PenHandle(index), Pen(PS_SOLID, 0, 0)) << index;
        EXPECT_EQ(t.brushes.BrushHandle(index), Brush(0)) << index;
    }
    // A colour index that no colour has (a damaged file) draws black.
    EXPECT_EQ(t.pens.PenIndex(9, PS_SOLID, 0, 0), 1);
    EXPECT_EQ(t.pens.PenIndex(-1, PS_SOLID, 0, 0), 1);
}

TEST(StyleTables, CompactDropsUnusedEntriesAndRenumbersTheObjects) {
    TPenTable pens;
    ASSERT_EQ(pens.PenIndex(2, PS_SOLID, 1, 1), 5);  // red, restyled away below
    ASSERT_EQ(pens.PenIndex(4, PS_SOLID, 1, 1), 6);
    ASSERT_EQ(pens.PenIndex(5, PS_DOT, 1, 1), 7);
    ASSERT_EQ(pens.PenIndex(6, PS_DASH, 1, 1), 8);

    // Object members, including indices that mean the first pen.
    std::vector<std::int16_t> members = {6, 8, 1, 8, 0, 99, 3};
    // Resolved before Compact, since the same numbers can mean other pens afterwards.
    std::vector<TLogPen> before;
    for (std::int16_t m : members) {
        before.push_back(pens.PenHandle(m));
    }
    std::vector<std::int16_t*> pointers;
    for (std::int16_t& m : members) {
        pointers.push_back(&m);
    }
    pens.Compact(pointers);

    EXPECT_EQ(pens.Size(), 6u);
    // Removing 5 and 7 turns 6 into 5 and 8 into 6. The 99 drops by two to 97, still outside the
    // table, so it keeps meaning the first pen.
    EXPECT_EQ(members, (std::vector<std::int16_t>{5, 6, 1, 6, 0, 97, 3}));
    for (std::size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(pens.PenHandle(members[i]), before[i]) << i;
    }

    // With no object left only the four fixed pens remain, used or not.
    pens.Compact({});
    ASSERT_EQ(pens.Size(), 4u);
    EXPECT_EQ(pens.PenHandle(2), Pen(PS_DASH, 0, 1));
    EXPECT_EQ(pens.PenHandle(4), Pen(PS_SOLID, 3, 3));
}

TEST(StyleTables, CompactWorksTheSameOnBrushes) {
    TBrushTable brushes;
    brushes.BrushIndex(2, BS_SOLID, 0);
    brushes.BrushIndex(4, BS_SOLID, 0);
    std::int16_t member = 6;
    std::int16_t* const pointers[] = {&member};
    // Brush 5 is unused and goes, so the member moves from 6 to 5.
    brushes.Compact(pointers);
    EXPECT_EQ(brushes.Size(), 5u);
    EXPECT_EQ(member, 5);
    EXPECT_EQ(brushes.BrushHandle(member), Brush(4));
}

}  // namespace

/*
 * Checks the rules behind two dialogs without opening a window: converting line breaks in text
 * under a length limit, and the form of the coordinate system. The form tests build a
 * TCoordSystemForm from the fixture's drawing, click it, call Apply and read the result from the
 * drawing. A second form built afterwards shows that the stored state leads back to the same
 * settings.
 */
#include <gtest/gtest.h>

#include "construct/dialog_rules_coord_system.h"
#include "construct/dialog_rules_lines.h"
#include "model/model_fixture.h"
#include "model/origin.h"

namespace {

TEST(LineText, LinesAreJoinedByCrLfAndCutToTheCapacity) {
    EXPECT_EQ(LinesFromCrLf("eins\r\nzwei\r\n\tdrei"), "eins\nzwei\n\tdrei");
    EXPECT_EQ(LinesToCrLf("eins\nzwei\n\tdrei", 100), "eins\r\nzwei\r\n\tdrei");
    // The capacity counts an umlaut as one. After three letters a capacity of 4 has room for CR
    // but not LF, so both go; 6 fits exactly, 3 + 2 + 1.
    EXPECT_EQ(LinesToCrLf("äöü\nx", 4), "äöü") << "no half line break";
    EXPECT_EQ(LinesToCrLf("äöü\nx", 6), "äöü\r\nx");
    EXPECT_EQ(LinesToCrLf("", 10), "");
}

struct CoordSystemForm : testing::Test, TModelFixture {
    TOrigin& Origin() { return *dynamic_cast<TOrigin*>(drawing.At(0)); }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (int i = 0; i < 5; ++i) {
            shown.push_back(drawing.At(i)->IsShown());
        }
        return shown;
    }
};

TEST_F(CoordSystemForm, AHiddenSystemGreysTheGridBoxUntilItIsToBeShown) {
    TCoordSystemForm form(drawing);
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(form.GridBox(), TGridBoxState::Grey);
    EXPECT_EQ(form.SpacingButton(), kGridButton1);
    form.ClickGrid();
    EXPECT_TRUE(form.GridMarked()) << "unchanged while grey";
    form.ClickVisible();
    EXPECT_EQ(form.GridBox(), TGridBoxState::Ticked);
    form.ClickGrid();
    EXPECT_EQ(form.GridBox(), TGridBoxState::Unticked);
}

TEST_F(CoordSystemForm, OkayShowsTheSystemWithTheChosenSpacing) {
    // Object 3 starts visible, so the expected false at index 3 proves that Apply hides it and
    // does not merely leave it alone.
    drawing.At(3)->flags |= OF_VISIBLE;
    TCoordSystemForm form(drawing);
    form.ClickVisible();
    form.ClickSpacing(kGridButton5);
    form.Apply(drawing);
    EXPECT_EQ(Origin().grid, 5);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, false, false}));

    TCoordSystemForm again(drawing);
    EXPECT_TRUE(again.Visible());
    EXPECT_EQ(again.SpacingButton(), kGridButton5);
    again.ClickVisible();
    again.Apply(drawing);
    EXPECT_EQ(Shown(), (std::vector<bool>(5, false)));
    EXPECT_EQ(Origin().grid, 5) << "grid points stay marked while hidden";
}

TEST_F(CoordSystemForm, WithoutGridPointsTheSpacingIsZeroAndTwoIsPreselected) {
    TCoordSystemForm form(drawing);
    form.ClickVisible();
    form.ClickGrid();
    form.Apply(drawing);
    EXPECT_EQ(Origin().grid, 0);
    TCoordSystemForm again(drawing);
    EXPECT_FALSE(again.GridMarked());
    EXPECT_EQ(again.SpacingButton(), kGridButton2);
}

TEST_F(CoordSystemForm, AnUnusualSpacingStaysWhenNoButtonIsTicked) {
    Origin().grid = 3;
    TCoordSystemForm form(drawing);
    // No button stands for 3, so the form reports 0. Apply must not write that 0 back as the
    // spacing.
    EXPECT_EQ(form.SpacingButton(), 0);
    EXPECT_TRUE(form.GridMarked());
    form.Apply(drawing);
    EXPECT_EQ(Origin().grid, 3);
}

}  // namespace

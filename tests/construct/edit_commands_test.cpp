/*
 * Runs the editing commands as a user would: delete, undo and undelete, hide and show, naming,
 * restyling and clearing. The fixture supplies the document, a host that records message boxes and
 * repaints, and scripted answers that must be queued before the click that needs them. Deleted
 * objects are withdrawn rather than destroyed, so tests keep their pointers and ask whether the
 * object is still active. The first five objects are the coordinate system, which these commands
 * hide but do not remove.
 */
#include <gtest/gtest.h>

#include "model/base_point.h"
#include "model/circle.h"
#include "model/coord_point.h"
#include "model/distance_measure.h"
#include "model/kinds.h"
#include "model/label_factory.h"
#include "model/line.h"
#include "model/midpoint.h"
#include "model/segment.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "scripted_dialogs.h"

namespace {

class EditCommandsTest : public ::testing::Test, public TModesFixture {
  protected:
    // A segment from (100, 100) to (300, 100) made by the command, as the user does.
    TGeoObject* Segment() {
        core.Command(122);
        Click(100, 100);
        Click(300, 100);
        return Last();
    }
    // An object counts as active when its number leads back to the same pointer in the active
    // part. It must still be held by the drawing, withdrawn or not, because its number is read
    // here.
    bool Active(const TGeoObject* object) {
        return Drawing().ActiveObjectByNumber(object->Number()) == object;
    }
};

TEST_F(EditCommandsTest, DeletingALineLeavesItsBoundPointFreeAndUndeleteKeepsItFree) {
    TGeoObject* segment = Segment();
    core.Command(109);
    Click(200, 100);
    auto* bound = dynamic_cast<TBasePoint*>(Last());
    ASSERT_NE(bound, nullptr);
    ASSERT_EQ(bound->parents[0], segment->Number());

    core.Command(114);
    // The click is on the segment but away from the bound point at (200, 100), so only the line is
    // meant.
    Click(260, 100);
    // The bound point can live without the line, so it is not counted as lost and no question is
    // asked.
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_FALSE(Active(segment));
    EXPECT_TRUE(Active(bound));
    EXPECT_EQ(bound->parents[0], 0);
    EXPECT_DOUBLE_EQ(bound->Position().x, 200);
    EXPECT_DOUBLE_EQ(bound->Position().y, 100);
    EXPECT_TRUE(document.Changed());

    core.Command(204);
    EXPECT_TRUE(Active(segment));
    // Undelete restores the segment but not the binding; the point stays free where it is.
    EXPECT_EQ(bound->parents[0], 0);
    EXPECT_EQ(Mode(), 0);
}

TEST_F(EditCommandsTest, DeletingAPointWithDependantsAsksAndNoLeavesItUnmarked) {
    // Refusing the question leaves the objects in the drawing, so the second round works 400
    // pixels further right, clear of the first.
    int x = 100;
    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        // Nothing but the point lies under the mouse at the point.
        TBasePoint* a = Point(x, 100);
        TBasePoint* b = Point(x + 200, 100);
        TBasePoint* c = Point(x, 250);
        const std::int16_t na = a->Number();
        // Two circles around the point and one midpoint depend on it. Their outlines and places
        // keep clear of the click, so no choice list comes up.
        TGeoObject* dependants[] = {
            Drawing().Add(std::make_unique<TCircle>(Drawing(), na, b->Number(), true)),
            Drawing().Add(std::make_unique<TCircle>(Drawing(), na, c->Number(), true)),
            Drawing().Add(std::make_unique<TMidpoint>(Drawing(), na, b->Number(), true))};
        host.boxes.clear();
        host.answers = {answer};
        core.Command(114);
        Click(x, 100);
        x += 400;
        ASSERT_EQ(BoxTexts(), std::vector<int>{529});
        EXPECT_EQ(host.boxes[0].type, unsigned{MB_YESNO | MB_ICONQUESTION});
        // Objects marked for the question must be unmarked after either answer; otherwise a
        // refused deletion would leave them highlighted.
        EXPECT_EQ(Drawing().CountHighlighted(), 0);
        EXPECT_EQ(Active(a), answer == IDNO);
        for (TGeoObject* d : dependants) {
            EXPECT_EQ(Active(d), answer == IDNO);
            EXPECT_FALSE(d->flags & OF_HIGHLIGHT);
        }
        EXPECT_TRUE(Active(b));
        EXPECT_FALSE(core.buttonDown);
    }
}

TEST_F(EditCommandsTest, UndoTakesOneSideOfATriangleAtATimeAndUndeleteBringsThemBack) {
    core.Command(125);
    Click(100, 100);
    Click(300, 100);
    Click(200, 250);
    const int afterTriangle = ActiveCount();
    std::vector<TGeoObject*> sides;
    for (int i = 0; i < 3; ++i) {
        // The sides are collected from the end, newest first, which is the order in which undo
        // withdraws them.
        sides.push_back(Drawing().At(Drawing().activeEnd - i));
        ASSERT_TRUE(IsSegmentKind(sides.back()->kind));
    }
    for (int i = 0; i < 3; ++i) {
        core.Command(203);
        EXPECT_EQ(ActiveCount(), afterTriangle - 1 - i);
        // The corner points stay: each undo takes back one side, so the count falls by exactly
        // one.
        EXPECT_FALSE(Active(sides[static_cast<std::size_t>(i)]));
    }
    // A new point between undo and undelete must not empty what can be brought back.
    core.Command(121);
    Click(500, 400);
    EXPECT_EQ(Last()->kind, kBasePoint);
    // Counts down through 2, 1 and 0, since the side withdrawn last comes back first.
    for (int i = 3; i-- > 0;) {
        core.Command(204);
        EXPECT_TRUE(Active(sides[static_cast<std::size_t>(i)]));
    }
    EXPECT_TRUE(host.boxes.empty());
    core.Command(204);
    // With nothing left to bring back, undelete reports 573 instead.
    EXPECT_EQ(BoxTexts(), std::vector<int>{573});
}

TEST_F(EditCommandsTest, UndoWithOnlyTheCoordinateSystemSaysSoAndEndsTheRunningMode) {
    core.Command(122);
    // The segment still lacks its second point when undo arrives. Undo has to leave the running
    // mode as well, and with five objects left it reports that there is nothing to undo.
    Click(100, 100);
    core.Command(203);
    EXPECT_EQ(Mode(), 0);
    EXPECT_EQ(ActiveCount(), 5);
    EXPECT_EQ(BoxTexts(), std::vector<int>{572});
    EXPECT_EQ(host.boxes[0].type, unsigned{MB_ICONINFORMATION});
}

TEST_F(EditCommandsTest, HidingTheOriginHidesTheWholeSystemAndShowingLeavesTheUnitPoints) {
    // The two unit points are made visible too, so that the test can tell them apart after hiding
    // and showing.
    for (int i = 0; i < 5; ++i) {
        Drawing().At(i)->SetVisible(true);
    }
    const TRealPoint origin = dynamic_cast<TBasePoint*>(Drawing().At(0))->Position();
    const int ox = static_cast<int>(origin.x);
    const int oy = static_cast<int>(origin.y);
    // Origin and axes are under the mouse; any of them stands for the whole system.
    dialogs.choices = {0, 1};
    core.Command(112);
    Click(ox, oy);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(Drawing().At(i)->flags & OF_VISIBLE) << i;
    }
    core.Command(112);
    // The hidden origin can be picked while it is shown temporarily.
    EXPECT_TRUE(Drawing().At(0)->flags & OF_TEMP_SHOWN);
    Click(ox, oy);
    for (int i = 0; i < 5; ++i) {
        // Showing brings back the first three objects. The unit points at 3 and 4 stay hidden,
        // although they were visible at the start.
        EXPECT_EQ((Drawing().At(i)->flags & OF_VISIBLE) != 0, i < 3) << i;
        EXPECT_FALSE(Drawing().At(i)->flags & OF_TEMP_SHOWN) << i;
    }
    // The unit points were shown before and a save would now write them hidden.
    EXPECT_TRUE(document.Changed());
}

TEST_F(EditCommandsTest, HideAndShowToggleAnObjectAndTheRightDoubleClickDoesTheSame) {
    TBasePoint* p = Point(100, 100);
    core.Command(112);
    Click(100, 100);
    EXPECT_FALSE(p->IsShown());
    // In idle mode the double click finds no hidden object, so the point stays hidden; command 112
    // can reach it.
    core.RightDoubleClick({100, 100, 0});
    // A hidden object is not under the mouse in idle mode.
    EXPECT_FALSE(p->IsShown());
    core.Command(112);
    Click(100, 100);
    EXPECT_TRUE(p->IsShown());
    core.RightDoubleClick({100, 100, 0});
    EXPECT_FALSE(p->IsShown());
    EXPECT_EQ(Mode(), 0);
}

TEST_F(EditCommandsTest, HidingAndShowingAMeasureLeavesTheNameOfTheMeasuredPointAlone) {
    const TLabelFactory previous = SetLabelFactory(MakeNameLabel);
    for (const bool labelled : {true, false}) {
        SCOPED_TRACE(labelled);
        // The second round works at y = 450, away from the points and the measure left by the
        // first.
        TBasePoint* a = Point(100, labelled ? 100 : 450);
        TBasePoint* b = Point(300, labelled ? 100 : 450);
        if (labelled) {
            a->ShowName(true);
        }
        auto* measure = Drawing().Add(
            std::make_unique<TDistanceMeasure>(Drawing(), a->Number(), b->Number(), true));
        // Taken after the measure has been added, so an equal count at the end proves that
        // measuring again made no second measure.
        const int count = Drawing().Count();
        const TRealPoint at = measure->TextCentre();
        core.Command(112);
        // The measure has the points as parents. Hiding it must change its own flags and not the
        // label flag of the point.
        Click(static_cast<int>(at.x), static_cast<int>(at.y));
        ASSERT_FALSE(measure->IsShown());
        EXPECT_EQ((a->flags & OF_LABELLED) != 0, labelled);
        // Control+A shows hidden objects again, without giving a name label to a point that had
        // none.
        core.KeyDown('A', MK_CONTROL);
        ASSERT_TRUE(measure->IsShown());
        EXPECT_EQ((a->flags & OF_LABELLED) != 0, labelled);
        EXPECT_FALSE(b->flags & OF_LABELLED);
        // Measuring the same points again brings the hidden measure back.
        measure->SetVisible(false);
        host.boxes.clear();
        core.Command(156);
        Click(static_cast<int>(a->x), static_cast<int>(a->y));
        Click(static_cast<int>(b->x), static_cast<int>(b->y));
        // The repeated measurement is answered by message 575 and the existing measure is shown.
        EXPECT_EQ(BoxTexts(), std::vector<int>{575});
        EXPECT_TRUE(measure->IsShown());
        EXPECT_EQ((a->flags & OF_LABELLED) != 0, labelled);
        EXPECT_EQ(Drawing().Count(), count);
    }
    SetLabelFactory(previous);
}

TEST_F(EditCommandsTest, DoubleClickNamesTheObjectOrTheOwnerOfItsLabel) {
    const TLabelFactory previous = SetLabelFactory(MakeNameLabel);
    TBasePoint* p = Point(100, 100);
    core.LeftDoubleClick({100, 100, 0});
    ASSERT_EQ(dialogs.edited, std::vector<std::int16_t>{p->Number()});
    p->ShowName(true);
    // Showing the name has just created the label, so it is the newest object.
    TGeoObject* label = Last();
    ASSERT_EQ(label->kind, kPointLabel);
    core.Command(113);
    // The pick is filled in directly, so the test does not depend on where the label is drawn. The
    // dialog must receive the number of the owner, not of the label.
    modes.picks.Fill(label->Number());
    modes.Press({0, 0, 0});
    EXPECT_EQ(dialogs.edited.back(), p->Number());
    EXPECT_EQ(Mode(), 0);
    SetLabelFactory(previous);
}

TEST_F(EditCommandsTest, DeletingTheCoordinateSystemOnlyHidesItAndUnfixesPoints) {
    const std::int16_t fixed = Point(150, 150)->Number();
    // The conversion keeps the number, which is why the point is followed by number and not by
    // pointer.
    Drawing().ConvertToCoordPoint(fixed);
    ASSERT_EQ(Drawing().ObjectByNumber(fixed)->kind, kCoordPoint);
    Drawing().At(0)->SetVisible(true);
    const TRealPoint origin = dynamic_cast<TBasePoint*>(Drawing().At(0))->Position();
    // The refusal comes first, as it must leave everything as it was; the second round then starts
    // from the same state.
    for (const int answer : {IDNO, IDYES}) {
        host.boxes.clear();
        host.answers = {answer};
        dialogs.choices = {0};
        const int repaints = host.repaints;
        core.Command(114);
        Click(static_cast<int>(origin.x), static_cast<int>(origin.y));
        ASSERT_EQ(BoxTexts(), std::vector<int>{569});
        EXPECT_GT(host.repaints, repaints);
        // Five system objects and the point remain after either answer: nothing is removed.
        EXPECT_EQ(ActiveCount(), 6);
        // A fixed point takes its place from the coordinate system, so agreeing turns it back into
        // a free one, while refusing leaves it fixed.
        EXPECT_EQ(Drawing().ObjectByNumber(fixed)->kind,
                  answer == IDYES ? kBasePoint : kCoordPoint);
        EXPECT_EQ((Drawing().At(0)->flags & OF_VISIBLE) != 0, answer == IDNO);
    }
}

TEST_F(EditCommandsTest, RestyleTakesTheFormPageAndDropsUnusedPensAtTheEnd) {
    struct TCase {
        int lineForm;
        int width;
        int lineStyle;
    };
    // Each row gives the chosen line form and the width and style it must lead to. The first three
    // forms differ in style at width 1; the fourth shares its style with the third but is 3 wide.
    const TCase cases[] = {{1, 1, 2}, {2, 1, 1}, {3, 1, 0}, {4, 3, 0}};
    TGeoObject* segment = Segment();
    core.Command(119);
    EXPECT_EQ(host.page, 3);
    for (const TCase& c : cases) {
        host.selections = {{2, c.lineForm}, {3, 6}, {4, 12}};
        Click(200, 100);
        EXPECT_EQ(segment->penWidth, c.width) << c.lineForm;
        EXPECT_EQ(segment->lineStyle, c.lineStyle) << c.lineForm;
        EXPECT_EQ(segment->colour, 3) << c.lineForm;
        // The mode stays on after each click, so several objects can be restyled in a row.
        EXPECT_EQ(Mode(), 119);
    }
    // Each restyle can leave behind a pen that no object uses. They stay in the table while the
    // mode runs and are dropped when it ends.
    const std::size_t pensDuring = document.Styles().pens.Size();
    const TPenStyle& before = document.Styles().pens.Entry(segment->pen);
    // A copy is needed, because dropping pens may move or renumber the entries and the reference
    // would no longer be reliable. Afterwards the segment's pen is looked up again and compared by
    // style.
    const TPenStyle kept(before.Style(), before.WidthX(), before.WidthY(), before.Colour());
    core.Escape();
    EXPECT_LT(document.Styles().pens.Size(), pensDuring);
    EXPECT_TRUE(document.Styles().pens.Entry(segment->pen).SameStyle(kept));
}

TEST_F(EditCommandsTest, AnotherModeEndsTheRestyleWithTheCompactionToo) {
    Segment();
    core.Command(119);
    // Two different forms in turn leave at least one pen without a user.
    for (const int lineForm : {1, 4}) {
        host.selections = {{2, lineForm}, {4, 12}};
        Click(200, 100);
    }
    const std::size_t pensDuring = document.Styles().pens.Size();
    // Starting another command ends the restyle without Escape, and the unused pens must go on
    // this path too.
    core.Command(122);
    EXPECT_EQ(Mode(), 122);
    EXPECT_LT(document.Styles().pens.Size(), pensDuring);
}

TEST_F(EditCommandsTest, ClearingAsksOnlyAboutAChangedDrawing) {
    struct TCase {
        bool modified;
        int answer;
        std::vector<int> boxes;
        bool cleared;
    };
    const TCase cases[] = {
        {false, 0, {}, true}, {true, IDNO, {453}, false}, {true, IDYES, {453}, true}};
    for (const TCase& c : cases) {
        Point(100, 100);
        // Adding the point has marked the document as changed, so the unmodified case must reset
        // that mark to clear without a question.
        if (!c.modified) {
            document.MarkUnchanged();
        }
        host.boxes.clear();
        host.answers = {c.answer};
        core.Command(118);
        EXPECT_EQ(BoxTexts(), c.boxes);
        EXPECT_EQ(ActiveCount() == 5, c.cleared);
        // Count includes withdrawn objects as well, so after clearing nothing is left for
        // undelete.
        EXPECT_EQ(Drawing().Count() == 5, c.cleared);
    }
    // Only the coordinate system: nothing to ask and nothing to do.
    host.boxes.clear();
    const int repaints = host.repaints;
    core.Command(118);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(host.repaints, repaints);
}

}  // namespace

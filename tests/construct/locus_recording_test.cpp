/*
 * Follows the recording of locus lines, in which command 158 picks points and the next drag of a
 * base point traces them. The context's locusState carries the progress: 1 after the command, 2
 * while several points are being chosen, 3 while waiting for the drag, 4 during it and 0 at the
 * end or after a cancel. The drawing mode is 1 while a recording waits or runs and must be back at
 * 2 afterwards. The fixture's helpers read positions from the objects at the time of use, because
 * each drag moves the base point and its midpoints.
 */
#include <gtest/gtest.h>

#include "model/kinds.h"
#include "model/locus_line.h"
#include "model/midpoint.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "scripted_dialogs.h"

namespace {

// A base point at (100, 300) and three midpoints of it with points far to the right, so that
// dragging the base point moves each midpoint.
class LocusRecordingTest : public ::testing::Test, public TModesFixture {
  protected:
    LocusRecordingTest() {
        base = Point(100, 300);
        for (const int y : {100, 300, 500}) {
            TBasePoint* far = Point(700, y);
            // With the base at (100, 300) the midpoints lie at (400, 200), (400, 300) and (400,
            // 400), far enough apart for a click to catch just one.
            midpoints.push_back(Drawing().Add(
                std::make_unique<TMidpoint>(Drawing(), base->Number(), far->Number(), true)));
        }
    }
    int Locus() const { return document.Context().locusState; }
    void ClickMidpoint(std::size_t i, int keys = 0) {
        const TRealPoint p = midpoints[i]->Position();
        Click(static_cast<int>(p.x), static_cast<int>(p.y), keys);
    }
    // Drags the base point down in steps of 10 pixels.
    void DragBase(int steps) {
        // Starts where the base point is now, so drags can follow one another. Ten steps lower the
        // base by 100 pixels and each midpoint by 50.
        const TRealPoint p = base->Position();
        const int x = static_cast<int>(p.x);
        int y = static_cast<int>(p.y);
        Move(x, y);
        Press(x, y);
        for (int i = 0; i < steps; ++i) {
            y += 10;
            Move(x, y);
        }
        Release(x, y);
    }
    std::vector<TLocusLine*> Lines() {
        std::vector<TLocusLine*> lines;
        // Stops at activeEnd, so lines that have been withdrawn do not count.
        for (int i = 0; i <= Drawing().activeEnd; ++i) {
            if (auto* line = dynamic_cast<TLocusLine*>(Drawing().At(i))) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    TBasePoint* base = nullptr;
    std::vector<TBasePoint*> midpoints;
};

TEST_F(LocusRecordingTest, ShiftChoosesSeveralPointsUntilOkayAndOneDragRecordsThemAll) {
    core.Command(158);
    EXPECT_EQ(Locus(), 1);
    EXPECT_EQ(host.prompts.back(), 20);
    ClickMidpoint(0, MK_SHIFT);
    EXPECT_EQ(Locus(), 2);
    EXPECT_TRUE(dialogs.readyShown);
    EXPECT_EQ(dialogs.readyCaption, LoadText(530));
    EXPECT_FALSE(host.captured);
    // Shift is needed only for the first pick; after it, plain clicks go on adding points. Each
    // pick makes its line at once, so three lines exist before the choice is confirmed.
    ClickMidpoint(1);
    ClickMidpoint(2);
    EXPECT_EQ(Mode(), 158);
    EXPECT_EQ(Lines().size(), 3u);
    for (TBasePoint* m : midpoints) {
        EXPECT_TRUE(m->flags & OF_BLINK);
    }
    modes.Ready();
    EXPECT_FALSE(dialogs.readyShown);
    EXPECT_EQ(Locus(), 3);
    // The command mode is over here, and only locusState 3 keeps the recording pending. That lets
    // the user drag the base point as in idle mode.
    EXPECT_EQ(Mode(), 0);
    EXPECT_EQ(core.state.lastCommand, 158);
    EXPECT_EQ(host.prompts.back(), 21);
    EXPECT_FALSE(core.blinking);
    EXPECT_EQ(settings.drawMode, 1);

    DragBase(10);
    EXPECT_EQ(Locus(), 0);
    EXPECT_EQ(settings.drawMode, 2);
    for (TLocusLine* line : Lines()) {
        EXPECT_GT(line->Points().Size(), 3u);
    }
}

TEST_F(LocusRecordingTest, WithoutShiftOnePointIsRecordedByTheNextDragOnly) {
    core.Command(158);
    ClickMidpoint(0);
    EXPECT_EQ(Locus(), 3);
    EXPECT_FALSE(dialogs.readyShown);
    // Shift on the recording press does not move the sheet.
    const TRealPoint p = base->Position();
    Move(static_cast<int>(p.x), static_cast<int>(p.y));
    // A Shift press in idle mode would normally enter mode 117. In state 3 recording has priority:
    // the state goes to 4 and the command mode stays 0.
    Press(static_cast<int>(p.x), static_cast<int>(p.y), MK_SHIFT);
    EXPECT_EQ(Locus(), 4);
    EXPECT_EQ(Mode(), 0);
    Move(static_cast<int>(p.x), static_cast<int>(p.y) + 40);
    Release(static_cast<int>(p.x), static_cast<int>(p.y) + 40);
    ASSERT_EQ(Lines().size(), 1u);
    const std::size_t recorded = Lines()[0]->Points().Size();
    EXPECT_GT(recorded, 1u);
    // Without this the second drag could delete the line, because it moves the traced point again.
    // With the line kept, its unchanged size shows that recording has stopped.
    settings.autoDeleteLoci = false;
    DragBase(10);
    EXPECT_EQ(Lines()[0]->Points().Size(), recorded);
}

TEST_F(LocusRecordingTest, EscapeOrAnotherCommandBeforeTheDragLeavesTheLineUnrecorded) {
    for (const bool escape : {true, false}) {
        core.Command(158);
        ClickMidpoint(0);
        ASSERT_EQ(Locus(), 3);
        if (escape) {
            core.Escape();
        } else {
            // Even a zoom, which enters no mode of its own, cancels a recording that is waiting
            // for its drag.
            core.Command(115);
        }
        EXPECT_EQ(Locus(), 0);
        EXPECT_EQ(settings.drawMode, 2);
    }
    ASSERT_EQ(Lines().size(), 2u);
    settings.autoDeleteLoci = false;
    DragBase(5);
    for (TLocusLine* line : Lines()) {
        // The single point is the one the line got when it was made; the drag has added nothing.
        EXPECT_EQ(line->Points().Size(), 1u);
    }
}

TEST_F(LocusRecordingTest, EscapeOrARightClickDuringTheRecordingDragRestoresTheDrawingMode) {
    for (const bool escape : {true, false}) {
        core.Command(158);
        ClickMidpoint(0);
        const TRealPoint p = base->Position();
        const int x = static_cast<int>(p.x);
        const int y = static_cast<int>(p.y);
        Move(x, y);
        Press(x, y);
        Move(x, y + 30);
        ASSERT_EQ(Locus(), 4);
        ASSERT_EQ(settings.drawMode, 1);
        if (escape) {
            core.Escape();
        } else {
            core.RightDown({x, y + 30, 0});
        }
        EXPECT_EQ(Locus(), 0);
        EXPECT_EQ(settings.drawMode, 2);
        EXPECT_EQ(host.dc.GetROP2(), R2_COPYPEN);
        // The cancel came while the button was still down. The release is needed so that the press
        // in the next round is not ignored as a second one.
        Release(x, y + 30);
    }
}

TEST_F(LocusRecordingTest, EscapeOrAnotherModeWhileChoosingHidesOkayFertig) {
    for (const bool escape : {true, false}) {
        core.Command(158);
        // The second round picks another midpoint, since the line of the first one stays after
        // Escape. Both lines are counted at the end.
        ClickMidpoint(escape ? 0 : 1, MK_SHIFT);
        ASSERT_TRUE(dialogs.readyShown);
        if (escape) {
            core.Escape();
        } else {
            core.Command(122);
            EXPECT_EQ(Mode(), 122);
        }
        EXPECT_FALSE(dialogs.readyShown);
        EXPECT_EQ(Locus(), 0);
    }
    EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(LocusRecordingTest, DeletingAllLociRemovesRecordedAndEmptyOnes) {
    core.Command(158);
    ClickMidpoint(0);
    DragBase(5);
    core.Command(158);
    ClickMidpoint(1);
    // Cancelling before the drag leaves a line without a recorded path, so command 159 has one
    // line of each sort to remove.
    core.Escape();
    ASSERT_EQ(Lines().size(), 2u);
    core.Command(159);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Mode(), 0);
}

TEST_F(LocusRecordingTest, MovingTheTracedPointLaterDeletesTheLineWithAMessage) {
    settings.autoDeleteLoci = true;
    core.Command(158);
    ClickMidpoint(0);
    DragBase(5);
    ASSERT_EQ(Lines().size(), 1u);
    // The recording drag moves the traced point as well but must not trigger the deletion; only
    // the later drag does.
    EXPECT_TRUE(host.boxes.empty());
    DragBase(3);
    EXPECT_EQ(BoxTexts(), std::vector<int>{549});
    EXPECT_TRUE(Lines().empty());
}

}  // namespace

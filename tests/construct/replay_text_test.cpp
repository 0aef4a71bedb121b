/*
 * Drives the replay of a construction, its description, the text boxes and the coordinate system
 * dialog through commands, keys and clicks. Command 151 starts a replay; Space, Return or a click
 * steps on and Escape ends it, while the tests read core.stepStart, status field 1 and the object
 * flags. Command 90 creates a text box and 113 edits one, both answered by the scripted comment
 * dialog.
 */
#include <gtest/gtest.h>

#include "construct/keys.h"
#include "model/kinds.h"
#include "model/line.h"
#include "model/line_intersection.h"
#include "model/text_box.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "scripted_dialogs.h"

namespace {

class ReplayTextTest : public ::testing::Test, public TModesFixture {
  protected:
    // SetStatusFieldText drops text for a field without an entry in fieldStart, so field 1 gets
    // one before a test runs.
    ReplayTextTest() { host.fieldStart[1] = 0; }
    std::string Status() { return host.fieldText[1]; }
    std::string ReplayText(const TGeoObject* object) { return LoadText(422) + object->Describe(); }
};

TEST_F(ReplayTextTest, TwoOwnObjectsReplayInTwoStepsAfterTheStart) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(300, 100);
    core.Command(151);
    EXPECT_EQ(Mode(), 151);
    // stepStart is an index into the drawing. Objects 0 to 4 are there from the start, so the
    // first point added by the test has index 5.
    EXPECT_EQ(core.stepStart, 5);
    EXPECT_EQ(Status(), ReplayText(a));
    core.KeyDown(VK_SPACE, 0);
    EXPECT_EQ(core.stepStart, 6);
    EXPECT_EQ(Status(), ReplayText(b));
    // A click acts as Return.
    Click(500, 500);
    EXPECT_EQ(Mode(), 0);
    EXPECT_EQ(core.stepStart, -1);
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(ReplayTextTest, AlmostEmptyDrawingNeedsNoReplay) {
    Point(100, 100);
    core.Command(151);
    EXPECT_EQ(Mode(), 0);
    // BoxTexts turns the shown text back into its string number, which keeps the test independent
    // of the wording.
    EXPECT_EQ(BoxTexts(), std::vector<int>{565});
    EXPECT_EQ(host.boxes[0].type, unsigned{MB_ICONSTOP});
}

TEST_F(ReplayTextTest, ReplaySkipsAMissingIntersectionAndShowsHiddenStepsOnlyMeanwhile) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(300, 100);
    TBasePoint* c = Point(100, 200);
    TBasePoint* d = Point(300, 200);
    auto* ab = Drawing().Add(std::make_unique<TLine>(Drawing(), a->Number(), b->Number(), true));
    auto* cd = Drawing().Add(std::make_unique<TLine>(Drawing(), c->Number(), d->Number(), true));
    auto* missing = Drawing().Add(
        std::make_unique<TLineIntersection>(Drawing(), ab->Number(), cd->Number(), true));
    // The lines run parallel at y = 100 and y = 200, so they have no common point.
    ASSERT_FALSE(missing->IsDefined());
    TBasePoint* hidden = Point(400, 400, false);
    core.Command(151);
    // The replay already stands on a. Six steps lead over b, c, d, ab and cd to the hidden point;
    // the undefined intersection before it takes no step.
    for (int i = 0; i < 6; ++i) {
        core.KeyDown(VK_RETURN, 0);
    }
    EXPECT_EQ(Drawing().At(core.stepStart), hidden);
    EXPECT_EQ(Status(), ReplayText(hidden));
    EXPECT_TRUE(hidden->flags & OF_TEMP_SHOWN);
    EXPECT_TRUE(hidden->IsShown());
    // Stepping past the last object ends the replay, which must also take back the temporary
    // display.
    core.KeyDown(VK_RETURN, 0);
    EXPECT_EQ(Mode(), 0);
    EXPECT_FALSE(hidden->flags & OF_TEMP_SHOWN);
    EXPECT_FALSE(hidden->IsShown());
}

TEST_F(ReplayTextTest, EscapeEndsTheReplayAndHidesWhatItShowed) {
    Point(100, 100);
    Point(200, 100, false);
    TBasePoint* last = Point(300, 100);
    core.Command(151);
    core.KeyDown(VK_RETURN, 0);
    // Index 6 is the second point, created invisible and reached by the one Return.
    EXPECT_TRUE(Drawing().At(6)->IsShown());
    // Taken just before Escape, so that earlier repaints cannot satisfy the check below.
    const int repaints = host.repaints;
    core.KeyDown(VK_ESCAPE, 0);
    EXPECT_EQ(Mode(), 0);
    EXPECT_EQ(core.stepStart, -1);
    EXPECT_FALSE(Drawing().At(6)->IsShown());
    EXPECT_GT(host.repaints, repaints);
    EXPECT_TRUE(last->IsShown());
}

TEST_F(ReplayTextTest, TheDescriptionEndsARunningModeWithoutTakingItsObjects) {
    core.Command(122);
    Click(100, 100);
    // Counted after the click, so whatever the running mode has added by then must survive command
    // 92.
    const int count = ActiveCount();
    core.KeyDown('T', MK_CONTROL);
    EXPECT_EQ(Mode(), 122);  // Ctrl+T belongs to the idle mode
    core.Command(92);
    EXPECT_EQ(dialogs.descriptions, 1);
    EXPECT_EQ(Mode(), 0);
    EXPECT_EQ(ActiveCount(), count);
    core.KeyDown('T', MK_CONTROL);
    EXPECT_EQ(dialogs.descriptions, 2);
}

TEST_F(ReplayTextTest, ANewTextBoxTakesTheProposedOrTheMovedPlace) {
    struct TCase {
        TPoint shift;
        int x;
        int y;
    };
    // The proposed corner (130, 110) is in screen coordinates. Less the screen origin (100, 50)
    // the box lands at (30, 60); moved by (15, -20) it lands at 145 - 100 = 45 and 90 - 50 = 40.
    const TCase cases[] = {{{0, 0}, 30, 60}, {{15, -20}, 45, 40}};
    for (const TCase& c : cases) {
        dialogs.comments = {"Eins\r\nZwei"};
        dialogs.commentShift = c.shift;
        core.Command(90);
        ASSERT_EQ(dialogs.commentCaptions.back(), LoadText(582));
        const TRect proposed = dialogs.commentRects.back();
        EXPECT_EQ(proposed.left, 130);
        EXPECT_EQ(proposed.top, 110);
        EXPECT_EQ(proposed.Width(), 300);
        EXPECT_EQ(proposed.Height(), 150);
        EXPECT_EQ(dialogs.commentTexts.back(), "");
        auto* box = dynamic_cast<TTextBox*>(Last());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->posX, c.x);
        EXPECT_EQ(box->posY, c.y);
        EXPECT_EQ(box->boxWidth, 300);
        EXPECT_EQ(box->text, "Eins\r\nZwei");
        EXPECT_EQ(Mode(), 0);
        EXPECT_TRUE(document.Changed());
    }
    const int count = ActiveCount();
    // Both queued comments are used up, so the dialog now answers as Cancel and no box may be
    // added.
    core.Command(90);
    EXPECT_EQ(ActiveCount(), count);
}

TEST_F(ReplayTextTest, NamingATextBoxEditsItInPlace) {
    auto* box =
        Drawing().Add(std::make_unique<TTextBox>(Drawing(), 0, TRect{200, 200, 400, 300}, "alt"));
    const int count = ActiveCount();
    // Cancel comes first, so the second round also shows that it left text and place alone: the
    // dialog again gets "alt" and the same corner.
    for (const bool okay : {false, true}) {
        dialogs.comments = {okay ? std::optional<std::string>("neu") : std::nullopt};
        dialogs.commentShift = {10, 5};
        // As a double click on it does (without a text output the box has no frame to hit).
        core.Command(113);
        modes.picks.Fill(box->Number());
        modes.Press({0, 0, 0});
        ASSERT_EQ(dialogs.commentCaptions.size(), okay ? 2u : 1u);
        EXPECT_EQ(dialogs.commentCaptions.back(), LoadText(587));
        // The box at (200, 200) plus the screen origin (100, 50) gives (300, 250). After OK the
        // shift of (10, 5) leads back to (210, 205).
        EXPECT_EQ(dialogs.commentRects.back().left, 300);
        EXPECT_EQ(dialogs.commentRects.back().top, 250);
        EXPECT_TRUE(box->flags & OF_VISIBLE);
        EXPECT_EQ(ActiveCount(), count);
    }
    EXPECT_EQ(box->text, "neu");
    EXPECT_EQ(box->posX, 210);
    EXPECT_EQ(box->posY, 205);
    EXPECT_EQ(dialogs.commentTexts, (std::vector<std::string>{"alt", "alt"}));
}

TEST_F(ReplayTextTest, CommandTwoFortyOneOpensTheCoordinateSystemDialogAndEndsIdle) {
    core.Command(122);
    core.Command(241);
    EXPECT_EQ(dialogs.coordSystemEdits, 1);
    EXPECT_EQ(Mode(), 0);
    EXPECT_GT(host.erasingInvalidates, 0);
}

}  // namespace

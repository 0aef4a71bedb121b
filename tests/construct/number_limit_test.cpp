// A drawing whose object numbers run out: each step that makes objects is refused with one
// message before it makes anything, the last number can still be used, and editing, undo and
// binding go on with a full counter.

#include <gtest/gtest.h>

#include <vector>

#include "construct/dialog_rules_object.h"
#include "model/geo_object.h"
#include "model/kinds.h"
#include "model/label_factory.h"
#include "platform/messagebox.h"
#include "scripted_dialogs.h"

namespace {

constexpr int kTextNumbersUsedUp = 1660;

// The points A (100, 100), B (300, 100) and C (200, 250); B is named and labelled.
struct TLimitWindow : TModesFixture {
    TLimitWindow() {
        a = Point(100, 100)->Number();
        b = Point(300, 100)->Number();
        c = Point(200, 250)->Number();
        ApplyObjectName(*Drawing().ObjectByNumber(b), "B", true);
    }
    // Sets the counter so that exactly this many numbers remain: with 1 the next object gets
    // kHighestNumber, with 0 the counter is already past it.
    void Leave(int numbers) { Drawing().nextNumber = TDrawing::kHighestNumber + 1 - numbers; }
    struct TLabels {
        // The factory is installed while the members are initialised, before the constructor body
        // runs, so naming B there already makes a label. The destructor puts the previous factory
        // back for other tests.
        TLabelFactory previous = SetLabelFactory(MakeNameLabel);
        ~TLabels() { SetLabelFactory(previous); }
    } labels;
    std::int16_t a = 0;
    std::int16_t b = 0;
    std::int16_t c = 0;
};

TEST(NumberLimit, ARoundIsRefusedBeforeItMakesItsFirstObject) {
    struct TRound {
        const char* what;
        int command;
        int left;
        std::vector<TPoint> clicks;
        int made;  // -1: refused at the last click
    };
    const TPoint empty1{500, 400};
    const TPoint empty2{600, 400};
    const TPoint empty3{550, 500};
    const TPoint onA{100, 100};
    const TPoint onB{300, 100};
    // A click on empty space is checked against the most the round might still need. With two
    // numbers left a new end point would fit, but the other end might be new too and the segment
    // needs one, so three are required. A triangle takes three points and three sides, hence six.
    const std::vector<TRound> rounds{
        {"a segment on two points takes the last number", 122, 1, {onA, onB}, 1},
        {"no new end point without a number for the segment", 122, 1, {empty1}, -1},
        {"nor after a first pick", 122, 1, {onA, empty1}, -1},
        {"the second end point might be new too", 122, 2, {empty1}, -1},
        {"two new points and the segment", 122, 3, {empty1, empty2}, 3},
        {"a triangle of new points needs six", 125, 5, {empty1}, -1},
        {"and gets them", 125, 6, {empty1, empty2, empty3}, 6},
        {"a base point takes the last number", 121, 1, {empty1}, 1},
        {"refused as the mode is entered", 121, 0, {}, -1},
    };
    // Every round gets a fresh window, because the counter and the objects made would affect the
    // next one.
    for (const TRound& r : rounds) {
        TLimitWindow w;
        w.Leave(r.left);
        const int before = w.ActiveCount();
        w.core.Command(r.command);
        for (const TPoint& p : r.clicks) {
            w.Click(p.x, p.y);
        }
        if (r.made < 0) {
            EXPECT_EQ(w.BoxTexts(), std::vector<int>{kTextNumbersUsedUp}) << r.what;
            EXPECT_EQ(w.ActiveCount(), before) << r.what;
            // An unchanged counter shows that the refusal came before anything was made, not that
            // objects were made and removed again.
            EXPECT_EQ(w.Drawing().nextNumber, TDrawing::kHighestNumber + 1 - r.left) << r.what;
            EXPECT_EQ(w.Mode(), 0) << r.what;
        } else {
            EXPECT_TRUE(w.host.boxes.empty()) << r.what;
            EXPECT_EQ(w.ActiveCount(), before + r.made) << r.what;
            EXPECT_EQ(w.Last()->Number(), TDrawing::kHighestNumber) << r.what;
        }
    }
}

TEST(NumberLimit, CommandsWithoutPicksAndNamingAskBeforeTheirDialogs) {
    TLimitWindow w;
    w.Leave(0);
    const int before = w.ActiveCount();
    // The scripted answer is queued but must remain unused: if it is still there at the end, the
    // dialog was never opened.
    w.dialogs.coordinates.push_back({1, 1});
    w.core.Command(149);
    w.dialogs.comments.push_back(std::string("Text"));
    w.core.Command(90);
    w.core.Command(158);
    // The length and the term are not asked for.
    w.dialogs.constants.push_back(std::string("3"));
    w.core.Command(128);
    w.core.Command(129);
    // Naming makes a label; an object that has one is renamed without a new number.
    w.core.LeftDoubleClick({100, 100, 0});
    // One message for each attempt: commands 149, 90, 158, 128 and 129, and the double click on A,
    // which has no label yet.
    EXPECT_EQ(w.BoxTexts(), std::vector<int>(6, kTextNumbersUsedUp));
    EXPECT_EQ(w.dialogs.coordinates.size(), 1u) << "the dialog was not opened";
    EXPECT_EQ(w.dialogs.constants.size(), 1u);
    EXPECT_TRUE(w.dialogs.labels.empty());
    EXPECT_TRUE(w.dialogs.commentCaptions.empty());
    EXPECT_TRUE(w.dialogs.edited.empty());
    EXPECT_EQ(w.ActiveCount(), before);
    EXPECT_EQ(w.Mode(), 0);

    w.host.boxes.clear();
    w.core.LeftDoubleClick({300, 100, 0});
    EXPECT_EQ(w.dialogs.edited, std::vector<std::int16_t>{w.b});
    EXPECT_TRUE(w.host.boxes.empty());
}

TEST(NumberLimit, AFullDrawingCanStillBeEditedUndoneBoundAndFixed) {
    TLimitWindow w;
    w.core.Command(122);
    w.Click(100, 100);
    w.Click(300, 100);
    const std::int16_t segment = w.Last()->Number();
    w.Leave(0);
    TDrawing& d = w.Drawing();

    w.core.Command(114);
    w.Click(200, 100);
    // Deleting withdraws the segment but keeps its number, so command 204 can bring it back
    // without needing a new one.
    EXPECT_EQ(d.ActiveObjectByNumber(segment), nullptr);
    w.core.Command(204);
    ASSERT_NE(d.ActiveObjectByNumber(segment), nullptr);

    w.core.Command(152);
    w.Click(200, 250);
    w.Click(250, 100);
    // C becomes bound by taking the segment as its parent. It remains the same object under the
    // same number, which is why a full counter does not matter.
    EXPECT_EQ(d.ObjectByNumber(w.c)->parents[0], segment);
    w.core.Command(242);
    w.Click(100, 100);
    // Fixing and releasing the point change its kind under the old number, so references to A stay
    // valid.
    EXPECT_EQ(d.ObjectByNumber(w.a)->kind, kCoordPoint);
    w.core.Command(243);
    w.Click(100, 100);
    EXPECT_EQ(d.ObjectByNumber(w.a)->kind, kBasePoint);

    EXPECT_TRUE(d.Undo());
    EXPECT_EQ(d.ActiveObjectByNumber(segment), nullptr);
    EXPECT_TRUE(d.Redo());
    EXPECT_NE(d.ActiveObjectByNumber(segment), nullptr);
    EXPECT_TRUE(w.host.boxes.empty());
    // The counter is still full, so none of the steps above has gained a number.
    EXPECT_FALSE(d.CanTakeNumbers(1));
}

}  // namespace

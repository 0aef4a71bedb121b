/*
 * Runs the construction commands on a drawing in memory and checks what each one leaves behind. A
 * test places points at window coordinates, queues the answers that dialogs and message boxes will
 * give, issues a command by number and then clicks or drags as a user would. Answers have to be
 * queued before the step that asks for them. The outcome is read from the newest active object,
 * from counts by kind, from the recorded boxes and from the mode, where 0 means that the command
 * has ended.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "construct/keys.h"
#include "model/angle.h"
#include "model/angle_measure.h"
#include "model/base_circle.h"
#include "model/base_line.h"
#include "model/circle.h"
#include "model/coord_point.h"
#include "model/distance_measure.h"
#include "model/fixed_segment.h"
#include "model/kinds.h"
#include "model/line.h"
#include "model/midpoint.h"
#include "model/segment.h"
#include "model/term_angle_line.h"
#include "model/term_circle.h"
#include "platform/messagebox.h"
#include "scripted_dialogs.h"

namespace {

// Each test gets a fresh fixture, but within one test the recorded boxes pile up. A list compared
// by BoxTexts therefore covers everything since the start or the last host.boxes.clear().
class ConstructionsTest : public ::testing::Test, public TModesFixture {
  protected:
    // The drawing goes in front of the arguments and true behind them, so callers pass only what
    // lies between. Parents are given by object number, not by pointer. The drawing takes
    // ownership; the returned pointer only borrows.
    template <class T, class... Args>
    T* Make(Args... args) {
        return Drawing().Add(std::make_unique<T>(Drawing(), args..., true));
    }
    // The newest object of the class; a label made for a name may come after it.
    template <class T>
    T* LastOf() {
        // activeEnd is itself a valid index, and objects behind it are not looked at.
        for (int i = Drawing().activeEnd; i >= 0; --i) {
            if (auto* o = dynamic_cast<T*>(Drawing().At(i))) {
                return o;
            }
        }
        return nullptr;
    }
    // Compares the exact kind, and only up to activeEnd, so a withdrawn object does not count.
    int CountKind(int kind) {
        int n = 0;
        for (int i = 0; i <= Drawing().activeEnd; ++i) {
            n += Drawing().At(i)->kind == kind;
        }
        return n;
    }
    // Command 155 on the points at (200, 100), (100, 100) and (100, 200).
    void MeasureTheAngle() {
        // The second click is the vertex. The calling test must have put the three points there
        // first.
        core.Command(155);
        Click(200, 100);
        Click(100, 100);
        Click(100, 200);
    }
    void Drag(int fromX, int fromY, int toX, int toY) {
        Move(fromX, fromY);
        Press(fromX, fromY);
        Move(toX, toY);
        Release(toX, toY);
    }
};

TEST_F(ConstructionsTest, ACircleAndALineThroughItsPointMeetInOneNewPoint) {
    TBasePoint* m = Point(200, 200);
    TBasePoint* p = Point(300, 200);
    TBasePoint* q = Point(300, 400);
    Make<TCircle>(m->Number(), p->Number());
    Make<TLine>(p->Number(), q->Number());
    // The circle has radius 100 and the line x = 300 touches it at p, so p already is their common
    // point. The count is taken now to measure only what the command adds.
    const int points = CountKind(kCircleIntersection) + CountKind(kSecondIntersection);
    core.Command(132);
    Click(200, 300);  // on the circle only
    Click(300, 300);  // on the line only
    EXPECT_EQ(CountKind(kCircleIntersection) + CountKind(kSecondIntersection), points + 1);

    // Two circles without a common point get both intersections.
    TBasePoint* n = Point(500, 200);
    TBasePoint* r = Point(580, 200);
    Make<TCircle>(n->Number(), r->Number());
    core.Command(132);
    // The centres are 300 apart and the radii are 100 and 80, so the circles cannot meet. Each
    // click lies on one circle: 100 above the first centre, 80 above the second.
    Click(200, 100);
    Click(500, 120);
    EXPECT_EQ(CountKind(kSecondIntersection), 1);
}

TEST_F(ConstructionsTest, TheRubberBandMustBePulledFurtherThanTenSquarePixels) {
    const int before = ActiveCount();
    core.Command(126);
    // Cancel in the box ends the command. The pull of 3 pixels gives 9 square pixels, which is not
    // enough.
    host.answers.push_back(IDCANCEL);
    Drag(100, 100, 103, 100);
    EXPECT_EQ(BoxTexts(), std::vector<int>{547});
    EXPECT_EQ(host.boxes[0].type, static_cast<unsigned>(MB_RETRYCANCEL | MB_ICONSTOP));
    EXPECT_EQ(ActiveCount(), before);
    EXPECT_EQ(Mode(), 0);

    core.Command(127);
    // Retry keeps mode 127, so the next drag needs no new command. The first pull gives 1 + 1 = 2,
    // the second 4 · 4 = 16, which passes the limit.
    host.answers.push_back(IDRETRY);
    Drag(100, 100, 101, 101);
    EXPECT_EQ(Mode(), 127);
    Drag(100, 100, 104, 100);
    ASSERT_EQ(ActiveCount(), before + 1);
    EXPECT_EQ(Last()->kind, kBaseCircle);
    EXPECT_EQ(Mode(), 0);

    core.Command(126);
    Drag(100, 100, 104, 100);
    ASSERT_EQ(Last()->kind, kBaseLine);
    // The boxes were never cleared: one refusal for each command, and none for the two long pulls.
    EXPECT_EQ(BoxTexts(), (std::vector<int>{547, 548}));
}

TEST_F(ConstructionsTest, TheRubberBandIsDrawnWithExclusiveOrAndErasedAgain) {
    // A value other than 1, so that both the switch during the drag and the return to the old
    // value can be seen.
    settings.drawMode = 2;
    core.Command(126);
    Move(100, 100);
    Press(100, 100);
    EXPECT_EQ(settings.drawMode, 1);
    Move(150, 120);
    const auto lines = host.dc.Only("LineTo");
    ASSERT_GE(lines.size(), 3u);
    // Drawing the same line twice with this operation restores the pixels below it, which is how
    // the band can be moved without a repaint.
    EXPECT_EQ(lines.back().rop, R2_NOTXORPEN);
    // start − d to start + 2·d
    EXPECT_EQ(lines.back().args, (std::vector<int>{200, 140}));
    Release(150, 120);
    // Releasing adds exactly two calls, so a band left standing or erased once too often changes
    // the count.
    EXPECT_EQ(host.dc.Only("LineTo").size(), lines.size() + 1 + 1);
    EXPECT_EQ(settings.drawMode, 2);
}

TEST_F(ConstructionsTest, FixedLengthMovesAFreeEndOrMakesANewOne) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* d = Point(400, 100);
    // A decimal comma is accepted; the text kept afterwards has a point.
    dialogs.constants.push_back("2,0");
    core.Command(128);
    EXPECT_EQ(dialogs.labels.back(), LoadText(560));
    EXPECT_EQ(dialogs.proposed.back(), "5.0");
    ASSERT_EQ(Mode(), 128);
    Click(100, 100);
    Click(400, 100);
    ASSERT_EQ(Last()->kind, kFixedSegment);
    // The length is entered in centimetres. The point clicked first stays at x = 100 and the
    // second moves to the distance, rounded to a whole pixel.
    const double length = 2 * document.Context().pixelsPerCm;
    EXPECT_NEAR(d->x, std::lround(100 + length), 1e-9);
    EXPECT_EQ(modes.Constructions().lengthText, "2.0");
    // Dragging either end pulls the other along.
    EXPECT_TRUE(a->IsFriend(d->Number()));

    // Towards a derived point: a new end point on the ray, the midpoint stays.
    TBasePoint* b = Point(100, 400);
    // The midpoint lies at (200, 400) and follows from its parents, so it cannot be moved to the
    // wanted length. It only gives the direction.
    TMidpoint* mid = Make<TMidpoint>(b->Number(), Point(300, 400)->Number());
    const int points = CountKind(kBasePoint);
    dialogs.constants.push_back("1");
    core.Command(128);
    Click(100, 400);
    Click(200, 400);
    EXPECT_EQ(CountKind(kBasePoint), points + 1);
    EXPECT_DOUBLE_EQ(mid->x, 200);
    const auto* segment = dynamic_cast<const TFixedSegment*>(Last());
    ASSERT_NE(segment, nullptr);
    EXPECT_TRUE(segment->IsDefined());
    // The new end sits on a whole pixel, which can shift it by up to half a pixel; hence the wide
    // tolerance.
    EXPECT_NEAR(segment->bx - segment->ax, document.Context().pixelsPerCm, 0.6);
    const TGeoObject* end = Drawing().ObjectByNumber(segment->parents[1]);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->kind, kBasePoint);
    EXPECT_TRUE(b->IsFriend(end->Number()));
}

TEST_F(ConstructionsTest, FixedLengthRefusesBadValuesCloseAndRelatedPoints) {
    const int before = ActiveCount();
    dialogs.constants.push_back("0");
    core.Command(128);
    EXPECT_EQ(Mode(), 0);
    dialogs.constants.push_back(std::nullopt);
    core.Command(128);
    EXPECT_EQ(Mode(), 0);
    EXPECT_EQ(BoxTexts(), std::vector<int>{561});
    EXPECT_EQ(host.boxes[0].caption, LoadText(562));

    // A, X, D joined by fixed lengths: a third one from A to D would be circular.
    TBasePoint* a = Point(100, 100);
    TBasePoint* x = Point(200, 100);
    TBasePoint* d = Point(300, 100);
    // The lengths equal the distances the points already have, so binding them leaves the points
    // where they are.
    Make<TFixedSegment>(a->Number(), x->Number(), 100.0)->Bind();
    Make<TFixedSegment>(x->Number(), d->Number(), 100.0)->Bind();
    host.boxes.clear();
    // Yes to the question gives a plain segment in place of the fixed one, and D stays at 300.
    host.answers.push_back(IDYES);
    dialogs.constants.push_back("3");
    core.Command(128);
    Click(100, 100);
    Click(300, 100);
    EXPECT_EQ(BoxTexts(), std::vector<int>{534});
    EXPECT_EQ(host.boxes[0].type, static_cast<unsigned>(MB_YESNO | MB_ICONSTOP));
    EXPECT_EQ(Last()->kind, kSegment);
    EXPECT_DOUBLE_EQ(d->x, 300);
    // Three points, two fixed segments and the plain segment.
    EXPECT_EQ(ActiveCount(), before + 6);
}

TEST_F(ConstructionsTest, FixedLengthReleasesABindingThatWouldCloseACircle) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(300, 300);
    TLine* line = Make<TLine>(a->Number(), b->Number());
    TBasePoint* d = Point(200, 200);
    // D now depends on A through the line. Binding D to A by a length as well would close the
    // circle, so the command drops the line as parent, reports it and goes on.
    d->AddParent(line->Number());
    dialogs.constants.push_back("1");
    core.Command(128);
    Click(100, 100);
    Click(200, 200);
    EXPECT_EQ(BoxTexts(), std::vector<int>{531});
    EXPECT_EQ(host.boxes[0].type, static_cast<unsigned>(MB_ICONINFORMATION));
    EXPECT_EQ(Last()->kind, kFixedSegment);
    EXPECT_FALSE(d->HasParent(line->Number()));

    // Two points on top of each other are too close for a direction.
    host.boxes.clear();
    TBasePoint* e = Point(500, 500);
    TBasePoint* f = Point(500, 500);
    dialogs.constants.push_back("1");
    // Both points lie under each click, so the choice decides: one for the first click, the other
    // for the second.
    dialogs.choices = {0, 1};
    core.Command(128);
    Click(500, 500);
    Click(500, 500);
    EXPECT_EQ(BoxTexts(), std::vector<int>{532});
    // Nothing was added after the refusal.
    EXPECT_EQ(Last(), f);
    (void)e;
}

TEST_F(ConstructionsTest, AngleLineTakesTheSignFromTheOrientationPoint) {
    TBasePoint* p = Point(300, 300);
    TBasePoint* s = Point(200, 300);
    const int before = ActiveCount();
    core.Command(139);
    EXPECT_EQ(Mode(), 94);
    EXPECT_EQ(host.prompts.back(), 27);
    EXPECT_EQ(dialogs.labels.back(), LoadText(564));
    // The term is entered first, in mode 94. Command 93 finishes it, and only then do clicks pick
    // points.
    ASSERT_TRUE(dialogs.AcceptTerm(Drawing(), "35"));
    core.Command(93);
    ASSERT_EQ(Mode(), 139);
    Click(300, 300);
    Click(200, 300);
    // Below the first arm on the screen: the other side from the one a positive angle opens to.
    Click(250, 400);
    ASSERT_EQ(Last()->kind, kTermAngleLine);
    EXPECT_EQ(modes.Constructions().angleText, "-35.00");
    EXPECT_TRUE(Last()->HasParent(p->Number()) && Last()->HasParent(s->Number()));
    // The orientation point made by the click is gone again.
    EXPECT_EQ(ActiveCount(), before + 1);
    EXPECT_EQ(core.stepStart, -1);

    core.Command(139);
    ASSERT_TRUE(dialogs.AcceptTerm(Drawing(), "35"));
    core.Command(93);
    Click(300, 300);
    Click(200, 300);
    // The same points with the third click above the arm. The positive text keeps a blank where
    // the minus sign would stand.
    Click(250, 200);
    EXPECT_EQ(modes.Constructions().angleText, " 35.00");
}

TEST_F(ConstructionsTest, AZeroAngleNeedsNoOrientation) {
    Point(300, 300);
    Point(200, 300);
    core.Command(139);
    ASSERT_TRUE(dialogs.AcceptTerm(Drawing(), "0"));
    core.Command(93);
    // Zero opens to neither side, so the mode is 39 instead of 139 and two clicks are enough.
    EXPECT_EQ(Mode(), 39);
    Click(300, 300);
    Click(200, 300);
    EXPECT_EQ(Last()->kind, kTermAngleLine);
    EXPECT_EQ(modes.Constructions().angleText, "0");
}

TEST_F(ConstructionsTest, ARadiusTermReadingADistanceFollowsTheDrag) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(176, 100);
    // The term refers to the points by name, so they need names before it is entered.
    a->SetName("A");
    b->SetName("B");
    core.Command(129);
    EXPECT_EQ(dialogs.labels.back(), LoadText(563));
    EXPECT_EQ(dialogs.termRange.lower, 1e-10);
    EXPECT_FALSE(dialogs.AcceptTerm(Drawing(), "0"));
    ASSERT_TRUE(dialogs.AcceptTerm(Drawing(), "D(A;B)"));
    // A term that reads the drawing leaves no fixed number here; the circle takes its radius from
    // the term.
    EXPECT_EQ(modes.Constructions().termValue, 0);
    core.Command(93);
    ASSERT_EQ(Mode(), 129);
    Click(400, 300);
    auto* circle = LastOf<TTermCircle>();
    ASSERT_NE(circle, nullptr);
    EXPECT_NEAR(circle->radius, 76, 1e-9);
    // A moves from 100 to 24 while B stays at 176, so the distance grows from 76 to 152.
    Drag(100, 100, 24, 100);
    EXPECT_NEAR(circle->radius, 152, 1e-9);
    EXPECT_GT(host.valueUpdates, 0);
}

TEST_F(ConstructionsTest, MeasuresPickedWhileATermIsOpenGoIntoIt) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(300, 100);
    a->SetName("A");
    b->SetName("B");
    auto* measure = Make<TDistanceMeasure>(a->Number(), b->Number());
    const TRealPoint at = measure->TextCentre();
    core.Command(129);
    Click(static_cast<int>(at.x), static_cast<int>(at.y));
    // The click goes to the open term instead of picking a point. The reference names the ends in
    // the reverse of the order used to make the measure.
    EXPECT_EQ(dialogs.references, std::vector<std::string>{"d(B;A)"});
    EXPECT_EQ(Mode(), 94);
    core.KeyDown(VK_ESCAPE, 0);
    EXPECT_EQ(dialogs.termBuffer, nullptr);
    // When the dialog cannot open, the command must not stay waiting in mode 94.
    dialogs.canOpenTerm = false;
    core.Command(129);
    EXPECT_EQ(Mode(), 0);
}

TEST_F(ConstructionsTest, AnAngleIsMeasuredOnce) {
    Point(200, 100);
    Point(100, 100);
    Point(100, 200);
    MeasureTheAngle();
    EXPECT_EQ(Last()->kind, kAngleMeasure);
    // No angle existed before, so the command made it along with the measure. The second run finds
    // it and only shows a box.
    EXPECT_EQ(CountKind(kAngle), 1);
    MeasureTheAngle();
    EXPECT_EQ(BoxTexts(), std::vector<int>{541});
    EXPECT_EQ(CountKind(kAngle), 1);
}

TEST_F(ConstructionsTest, MeasuringAHiddenAngleShowsTheAngle) {
    TBasePoint* a = Point(200, 100);
    TBasePoint* s = Point(100, 100);
    TBasePoint* c = Point(100, 200);
    auto* angle = Make<TAngle>(a->Number(), s->Number(), c->Number());
    angle->SetVisible(false);
    MeasureTheAngle();
    ASSERT_EQ(Last()->kind, kAngleMeasure);
    // The hidden angle is reused and shown again, not doubled.
    EXPECT_EQ(CountKind(kAngle), 1);
    EXPECT_TRUE(angle->IsShown());
}

TEST_F(ConstructionsTest, TriangleSidesAreMadeOrReused) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(300, 100);
    TSegment* ab = Make<TSegment>(a->Number(), b->Number());
    // Withdrawing keeps the object, so the pointer stays valid and the command can bring the same
    // segment back. The other two sides are new, and the third corner is made by its click.
    Drawing().WithdrawWithDependants(ab->Number());
    core.Command(125);
    Click(100, 100);
    Click(300, 100);
    Click(200, 300);
    EXPECT_EQ(CountKind(kSegment), 3);
    EXPECT_EQ(Drawing().ActiveObjectByNumber(ab->Number()), ab);
}

TEST_F(ConstructionsTest, PointWithCoordinatesAndTheSimpleConstructions) {
    dialogs.coordinates.push_back({1.5, -2});
    core.Command(149);
    const auto* fixed = dynamic_cast<const TCoordPoint*>(Last());
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->fixedX, 1.5);
    EXPECT_EQ(fixed->fixedY, -2);
    EXPECT_EQ(host.prompts[host.prompts.size() - 2], 38);
    EXPECT_EQ(core.state.lastCommand, 149);
    // The second run must clear this flag itself, or the command would count as still repeating.
    core.state.repeatCommand = true;
    core.Command(149);
    EXPECT_FALSE(core.state.repeatCommand);

    struct TCase {
        int command;
        int kind;
    };
    const TCase cases[] = {{123, kLine},
                           {124, kCircle},
                           {135, kPerpBisector},
                           {134, kReflectedPoint},
                           {121, kBasePoint}};
    // Each case clicks on its own row, so its two clicks make new points instead of picking those
    // of the case before.
    int y = 100;
    for (const TCase& c : cases) {
        core.Command(c.command);
        Click(500, y);
        Click(600, y);
        EXPECT_EQ(Last()->kind, c.kind) << c.command;
        core.Escape();
        y += 60;
    }
}

}  // namespace

/*
 * Macros are recorded from sample objects or loaded from hand-made bytes, then run on other
 * objects, and the drawing, the step numbers and the messages are checked. The pick for the last
 * start step triggers the build, which reuses objects that already exist and makes the others. A
 * run writes the number of the object it found or made into NewNum of the step, and Built looks
 * results up through it. The next run overwrites these numbers, so results have to be checked
 * before it starts. Drawing, list and host are shared by the runs within a test.
 */
#include <cmath>
#include <cstring>
#include <vector>

#include "macro_fixture.h"
#include "macros/macro_execute.h"
#include "macros/mak_file.h"
#include "mak_bytes.h"
#include "model/circle.h"
#include "model/circle_intersection.h"
#include "model/distance_measure.h"
#include "model/kinds.h"
#include "model/midpoint.h"
#include "model/object_cast.h"
#include "model/second_intersection.h"
#include "model/segment.h"
#include "model/term_circle.h"
#include "platform/strings.h"

using MacroExecution = MacroDrawing;

TEST_F(MacroExecution, MidpointMacroBuildsOnceAndReusesAfterwards) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(300, 100);
    Make<TMidpoint>(a->Number(), b->Number(), true);
    // The object made last stands at activeEnd, so this names the midpoint as the target. The
    // macro then has the two points as steps 0 and 1 and the midpoint as step 2, the index used
    // with Built below.
    ASSERT_NE(Record({a, b}, {drawing.At(drawing.activeEnd)}), nullptr);
    TBasePoint* p = Point(100, 400);
    TBasePoint* q = Point(500, 200);

    ASSERT_TRUE(runner.Start(0));
    EXPECT_EQ(runner.PromptText(), " 1. Startobjekt: Geben Sie einen Punkt ein !");
    EXPECT_EQ(runner.PickCategory(), 29);
    EXPECT_TRUE(runner.PickStartObject(p->Number()));
    EXPECT_EQ(runner.PromptText(), " 2. Startobjekt: Geben Sie einen Punkt ein !");
    // PickStartObject returns true while further start objects are wanted. False here means that
    // the last pick was taken, the build has run and the runner is back in phase 0.
    EXPECT_FALSE(runner.PickStartObject(q->Number()));
    EXPECT_EQ(runner.Phase(), 0);
    EXPECT_TRUE(host.box.shown.empty());
    EXPECT_EQ(host.picksEnded, 2);  // recording and run

    const TMacro& macro = *list.At(0);
    auto* m = dynamic_cast<TMidpoint*>(Built(macro, 2));
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->IsShown());
    // The midpoint of (100, 400) and (500, 200) is ((100 + 500) / 2, (400 + 200) / 2) = (300,
    // 300).
    EXPECT_DOUBLE_EQ(m->x, 300);
    EXPECT_DOUBLE_EQ(m->y, 300);
    EXPECT_EQ(CountKind(kMidpoint), 2);

    // Hidden meanwhile: running again shows it and builds nothing.
    m->SetVisible(false);
    const std::int16_t next = drawing.nextNumber;
    // The points are picked in reverse. The midpoint was made from (p, q) and must still be
    // recognised for (q, p), and an unchanged nextNumber shows that no number was given out on the
    // way.
    Run(0, {q, p});
    EXPECT_EQ(drawing.nextNumber, next);
    EXPECT_EQ(Built(macro, 2), m);
    EXPECT_TRUE(m->IsShown());
}

TEST_F(MacroExecution, IntermediatesAreHiddenAndWithdrawnOnesComeBackHidden) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(300, 100);
    TMidpoint* m1 = Make<TMidpoint>(a->Number(), b->Number(), true);
    TMidpoint* m2 = Make<TMidpoint>(a->Number(), m1->Number(), true);
    // Naming just m2 as target makes m1 an intermediate: it is recorded as step 2 because m2
    // depends on it, and m2 becomes step 3. A run shows targets and hides intermediates.
    ASSERT_NE(Record({a, b}, {m2}), nullptr);
    TBasePoint* p = Point(100, 400);
    TBasePoint* q = Point(500, 400);
    Run(0, {p, q});
    const TMacro& macro = *list.At(0);
    EXPECT_FALSE(Built(macro, 2)->IsShown());
    EXPECT_TRUE(Built(macro, 3)->IsShown());
    // The intermediate lies at x = (100 + 500) / 2 = 300, and the target halfway between p and it,
    // at (100 + 300) / 2 = 200.
    EXPECT_DOUBLE_EQ(AsPoint(Built(macro, 3))->x, 200);

    // An intermediate in the undo history is brought back, hidden; the new target is built.
    TBasePoint* r = Point(200, 500);
    TBasePoint* s = Point(400, 500);
    TMidpoint* withdrawn = Make<TMidpoint>(s->Number(), r->Number(), true);
    // Withdrawing moves the midpoint behind activeEnd but leaves it in the drawing under its
    // number, so a run can bring it back. It was made from (s, r) while the run picks (r, s), so
    // the match must not depend on parent order.
    drawing.WithdrawWithDependants(withdrawn->Number());
    ASSERT_GT(drawing.IndexOfNumber(withdrawn->Number()), drawing.activeEnd);
    Run(0, {r, s});
    EXPECT_EQ(Built(macro, 2), withdrawn);
    EXPECT_LE(drawing.IndexOfNumber(withdrawn->Number()), drawing.activeEnd);
    EXPECT_FALSE(withdrawn->IsShown());
    EXPECT_TRUE(Built(macro, 3)->IsShown());
}

TEST_F(MacroExecution, CirclesPickedInTheOtherOrderGiveTheCorrespondingPoint) {
    TBasePoint* a = Point(200, 300);
    TBasePoint* b = Point(300, 300);
    TBasePoint* c = Point(350, 300);
    TBasePoint* d = Point(250, 300);
    TCircle* k1 = Make<TCircle>(a->Number(), b->Number(), true);
    TCircle* k2 = Make<TCircle>(c->Number(), d->Number(), true);
    auto* f = Make<TCircleIntersection>(k1->Number(), k2->Number(), true);
    // The partner point has to exist before recording, or the recorder refuses the first
    // intersection as a target. In the macro the four defining points and two circles take steps 0
    // to 5, the target step 6 and its partner step 7.
    Make<TSecondIntersection>(f->Number(), true);
    const TMacro* macro = Record({k1, k2}, {f});
    ASSERT_NE(macro, nullptr);

    // New circles whose intersections exist already, built in the order (n1, n2).
    auto circle = [&](double x, double y, double r) {
        TBasePoint* centre = Point(x, y);
        return Make<TCircle>(centre->Number(), Point(x + r, y)->Number(), true);
    };
    // The centres (200, 200) and (300, 250) are about 111.8 apart, which lies between the
    // difference 20 and the sum 180 of the radii, so the circles cross in two points.
    TCircle* n1 = circle(200, 200, 100);
    TCircle* n2 = circle(300, 250, 80);
    // Both points are made hidden. Which of them is shown after a run therefore tells which one
    // the run took as its target.
    auto* first = Make<TCircleIntersection>(n1->Number(), n2->Number(), false);
    auto* second = Make<TSecondIntersection>(first->Number(), false);
    ASSERT_TRUE(first->IsDefined());
    ASSERT_TRUE(second->IsDefined());

    // Picked in the recorded order the target is the first point; picked the other way round
    // the roles of the circles swap, and with them the points.
    Run(0, {n1, n2});
    EXPECT_EQ(Built(*macro, 6), first);
    EXPECT_EQ(Built(*macro, 7), second);
    EXPECT_TRUE(first->IsShown());
    EXPECT_FALSE(second->IsShown());
    Run(0, {n2, n1});
    EXPECT_EQ(Built(*macro, 6), second);
    EXPECT_EQ(Built(*macro, 7), first);
    EXPECT_TRUE(second->IsShown());
    // One of the two belongs to the recorded circles and one to n1 and n2. Neither run added a
    // point; they just assigned the existing pair to steps 6 and 7 differently.
    EXPECT_EQ(CountKind(kCircleIntersection), 2);

    // Without existing points the run builds the first intersection of the circles in picked
    // order: the place the pair rule chose.
    TModelFixture other;
    TMacroList otherList;
    TMacroRunner otherRunner(otherList, other.drawing, host);
    TMemoryStream s;
    // The macro reaches the second list through the file format. Writing leaves the stream at its
    // end, so it has to be rewound before reading.
    WriteMacroFile(s, *macro);
    s.Seek(0);
    ASSERT_TRUE(otherList.AddLoaded(ReadMacroFile(s), "copy"));
    auto otherCircle = [&](double x, double y, double r) {
        TBasePoint* centre = other.Point(x, y);
        return other.Make<TCircle>(centre->Number(), other.Point(x + r, y)->Number(), true);
    };
    TCircle* o1 = otherCircle(200, 200, 100);
    TCircle* o2 = otherCircle(300, 250, 80);
    ASSERT_TRUE(otherRunner.Start(0));
    // The circles have the same geometry as n1 and n2 and are picked in swapped order. Step 6 must
    // then land where the second point of (n1, n2) lies, although no earlier pair in this drawing
    // could be reused.
    otherRunner.PickStartObject(o2->Number());
    EXPECT_FALSE(otherRunner.PickStartObject(o1->Number()));
    const auto* built = AsPoint(other.drawing.ObjectByNumber(otherList.At(0)->Step(6)->NewNum));
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(built->IsShown());
    EXPECT_NEAR(built->x, second->x, 1e-9);
    EXPECT_NEAR(built->y, second->y, 1e-9);
    // The match with the second point means something only if the two points differ. Here they are
    // about 139 apart.
    EXPECT_GT(std::hypot(first->x - second->x, first->y - second->y), 1);
}

TEST_F(MacroExecution, SegmentStartObjectPassesItsEndPoints) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(300, 100);
    TSegment* ab = Make<TSegment>(a->Number(), b->Number(), true);
    Make<TMidpoint>(a->Number(), b->Number(), true);
    ASSERT_NE(Record({ab}, {drawing.At(drawing.activeEnd)}), nullptr);
    TBasePoint* p = Point(100, 400);
    TBasePoint* q = Point(500, 200);
    TSegment* pq = Make<TSegment>(p->Number(), q->Number(), true);
    ASSERT_TRUE(runner.Start(0));
    EXPECT_EQ(runner.PromptText(), " 1. Startobjekt: Geben Sie eine Strecke ein !");
    EXPECT_EQ(runner.PickCategory(), 37);
    EXPECT_FALSE(runner.PickStartObject(pq->Number()));
    const TMacro& macro = *list.At(0);
    // Just the segment is picked. Its parents are passed on to the auxiliary steps 0 and 1 in
    // their stored order, so the midpoint in step 3 can be built on two points the user did not
    // pick.
    EXPECT_EQ(macro.Step(0)->NewNum, p->Number());
    EXPECT_EQ(macro.Step(1)->NewNum, q->Number());
    EXPECT_EQ(Built(macro, 3)->parents[0], p->Number());
    EXPECT_EQ(Built(macro, 3)->parents[1], q->Number());
}

TEST_F(MacroExecution, OneAuxiliaryPointIsTheEndPointNotKnownYet) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(300, 100);
    TSegment* ab = Make<TSegment>(a->Number(), b->Number(), true);
    TMidpoint* m = Make<TMidpoint>(a->Number(), b->Number(), true);
    // Point a is already a start object when the segment is picked, so the segment adds one
    // auxiliary step, for b. The steps are a, b, ab and m, at indexes 0 to 3.
    const TMacro* macro = Record({a, ab}, {m});
    ASSERT_NE(macro, nullptr);
    ASSERT_EQ(macro->Step(1)->CmdType, kAuxStartStep);
    ASSERT_TRUE(runner.Start(0));
    // This run is left after its first pick. Run below calls Start again, which must succeed
    // although the earlier run was not finished.
    runner.PickStartObject(a->Number());
    EXPECT_EQ(runner.PromptText(), " 2. Startobjekt: Geben Sie eine Strecke ein !");
    TBasePoint* p = Point(100, 400);
    TBasePoint* q = Point(500, 200);
    TBasePoint* r = Point(300, 500);
    TSegment* pq = Make<TSegment>(p->Number(), q->Number(), true);
    TSegment* rp = Make<TSegment>(r->Number(), p->Number(), true);
    // The picked point p is the first parent of pq and the second parent of rp. The auxiliary step
    // must take the end that is not p, so q in the first round and r in the second, whatever its
    // position in the segment.
    for (const TSegment* s : {pq, rp}) {
        Run(0, {p, s});
        const std::int16_t other = s == pq ? q->Number() : r->Number();
        EXPECT_EQ(macro->Step(1)->NewNum, other);
        EXPECT_TRUE(Built(*macro, 3)->HasParent(other));
        EXPECT_TRUE(Built(*macro, 3)->HasParent(p->Number()));
    }
}

TEST_F(MacroExecution, TermCircleGetsItsTermWithTheNewPoints) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(200, 100);
    // The names must be set before the term circle is made, because its term refers to the points
    // as A and B. The new points p and q get no names here: the run has to link the term to them
    // by object, not by letter.
    a->SetName("A");
    b->SetName("B");
    Make<TTermCircle>(a->Number(), std::string("2*D(A;B)"), true);
    ASSERT_NE(Record({a, b}, {drawing.At(drawing.activeEnd)}), nullptr);
    TBasePoint* p = Point(300, 300);
    TBasePoint* q = Point(330, 340);
    const int measures = CountKind(kDistanceMeasure);
    Run(0, {p, q});
    EXPECT_TRUE(host.box.shown.empty());
    auto* k = dynamic_cast<TTermCircle*>(Built(*list.At(0), 2));
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->IsShown());
    // From (300, 300) to (330, 340) is a distance of 50, by the sides 30 and 40, and the term
    // doubles it to 100.
    EXPECT_NEAR(k->radius, 100, 1e-9);
    ASSERT_EQ(CountKind(kDistanceMeasure), measures + 1);
    // The term needs its distance measure as an object, so the run makes one just before the
    // circle. It is an aid and stays hidden.
    const TGeoObject* measure = drawing.At(drawing.IndexOfNumber(k->Number()) - 1);
    EXPECT_EQ(measure->kind, kDistanceMeasure);
    EXPECT_FALSE(measure->IsShown());
    EXPECT_TRUE(measure->HasParent(p->Number()) && measure->HasParent(q->Number()));
    // The measure's name is the d(…) form of the two new points.
    EXPECT_EQ(k->Term()->Text(), "2 * " + measure->NameText());
    EXPECT_EQ(measure->NameText().substr(0, 2), "d(");
    // Once more on the same points: the circle is found by its term.
    const std::int16_t next = drawing.nextNumber;
    Run(0, {p, q});
    EXPECT_EQ(drawing.nextNumber, next);
}

TEST_F(MacroExecution, FailuresAreReportedAndKeepWhatWasBuilt) {
    const std::int16_t pair[4] = {1, 2, 0, 0};
    double packed;
    std::memcpy(&packed, pair, 8);
    TMakBytes unknown;
    unknown.MacroHead("ORTHEX 1.4", "Label", "", 170, 0, 4);
    // In these calls the first argument is the old number, the third the role, the fourth the
    // object kind and the last three the parents. Start steps carry their sort key, such as -100,
    // in the last parent slot.
    unknown.Step(1, 0, 0, 29, 0, 0, -100).Step(2, 0, 0, 29, 0, 0, -99);
    unknown.Step(3, 0, 1, 14, 1, 2, 0).Step(4, 0, 2, 72, 3, 0, 0).Byte(0);
    // D whose argument lost its parent list.
    TMakBytes noList;
    noList.MacroHead("ORTHEX 1.4", "Term", "", 170, 0, 4);
    noList.Step(1, 0, 0, 29, 0, 0, -100).Step(2, 0, 0, 29, 0, 0, -99);
    noList.Step(3, 0, 1, 14, 1, 2, 0);
    noList.Step(4, 0, 2, 43, 3, 0, 0).TermField(3, "D(A;B)");
    // In an intact tree the argument of D has a node to its right that holds the parent numbers.
    // Here both branches of the argument are empty, so a run cannot tell which points the distance
    // is between.
    noList.Node(22, 0).None().Node(0, 5).None().None().Byte(0);
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::int16_t error;
        const char* message;
    } cases[] = {
        {"a kind no macro builds", unknown.data, kMacroExecutionFailed,
         "Das Makro konnte nicht korrekt ausgeführt werden !"},
        {"a term without its parent list", noList.data, kMacroTermFailed,
         "Ein Term in diesem Makro konnte nicht berechnet werden."},
    };
    TBasePoint* p = Point(100, 400);
    TBasePoint* q = Point(500, 200);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TMemoryStream s(c.bytes);
        ASSERT_TRUE(LoadMacroFrom(list, s, "F.MAK", host.box));
        // Loading uses the same message box, so it is emptied here to make the count below cover
        // the run alone.
        host.box.shown.clear();
        Run(0, {p, q});
        EXPECT_EQ(list.At(0)->error, c.error);
        ASSERT_EQ(host.box.shown.size(), 1u);
        EXPECT_EQ(host.box.shown[0].text, c.message);
        EXPECT_EQ(host.box.shown[0].caption, "Makro-Fehler!");
        EXPECT_EQ(host.box.shown[0].type, MB_OK | MB_ICONSTOP);
        // The midpoint before the failing step stays; the second case finds the first's.
        EXPECT_EQ(CountKind(kMidpoint), 1);
        // The next case expects its macro at index 0 again. The drawing is kept on purpose, so the
        // second run can reuse the midpoint.
        list.Remove(0);
    }
}

TEST_F(MacroExecution, LoadedStepsAreSortedDuplicatesRefusedAndForeignParentsBuildNothing) {
    // The segment's step is stored before the midpoint it starts from.
    TMakBytes unsorted;
    unsorted.MacroHead("ORTHEX 1.4", "Umgestellt", "", 170, 0, 4);
    unsorted.Step(1, 0, 0, 29, 0, 0, -100).Step(6, 0, 2, 31, 1, 5, 0);
    unsorted.Step(5, 0, 1, 14, 1, 2, 0).Step(2, 0, 0, 29, 0, 0, -99).Byte(0);
    TMemoryStream s(unsorted.data);
    ASSERT_TRUE(LoadMacroFrom(list, s, "U.MAK", host.box));
    std::vector<int> keys;
    for (int i = 0; i < list.At(0)->StepCount(); ++i) {
        keys.push_back(list.At(0)->Step(i)->Key());
    }
    // Start steps sort by their negative key and the others by old number, so the stored order 1,
    // 6, 5, 2 becomes 1, 2, 5, 6. Without the sorting, step 6 would ask for object 5 before it is
    // built.
    EXPECT_EQ(keys, (std::vector<int>{-100, -99, 5, 6}));
    TBasePoint* p = Point(100, 400);
    TBasePoint* q = Point(500, 200);
    Run(0, {p, q});
    EXPECT_EQ(list.At(0)->error, kMacroOk);
    EXPECT_EQ(CountKind(kMidpoint), 1);
    EXPECT_EQ(CountKind(kSegment), 1);
    list.Remove(0);

    TMakBytes twice;
    twice.MacroHead("ORTHEX 1.4", "Doppelt", "", 170, 0, 4);
    twice.Step(1, 0, 0, 29, 0, 0, -100).Step(2, 0, 0, 29, 0, 0, -99);
    // Two steps with old number 5 have the same key. The loader refuses the whole macro with one
    // message and leaves the list empty, rather than dropping one of the steps.
    twice.Step(5, 0, 1, 14, 1, 2, 0).Step(5, 0, 2, 31, 1, 2, 0).Byte(0);
    TMemoryStream t(twice.data);
    host.box.shown.clear();
    EXPECT_FALSE(LoadMacroFrom(list, t, "D.MAK", host.box));
    EXPECT_EQ(list.Count(), 0);
    ASSERT_EQ(host.box.shown.size(), 1u);

    // The midpoint names object 9, which no step of the macro is: nothing is built at all.
    TMakBytes foreign;
    foreign.MacroHead("ORTHEX 1.4", "Fremd", "", 170, 0, 4);
    foreign.Step(1, 0, 0, 29, 0, 0, -100).Step(2, 0, 0, 29, 0, 0, -99);
    foreign.Step(3, 0, 1, 14, 1, 2, 0).Step(4, 0, 2, 14, 3, 9, 0).Byte(0);
    TMemoryStream f(foreign.data);
    ASSERT_TRUE(LoadMacroFrom(list, f, "F.MAK", host.box));
    // The next number is kept along with the object count, so an object that was made and removed
    // again would show up too.
    const std::int16_t next = drawing.nextNumber;
    const int count = drawing.Count();
    host.box.shown.clear();
    Run(0, {p, q});
    EXPECT_EQ(list.At(0)->error, kMacroExecutionFailed);
    EXPECT_EQ(drawing.Count(), count);
    EXPECT_EQ(drawing.nextNumber, next);
    EXPECT_EQ(CountKind(kMidpoint), 1) << "only the one built before";
}

TEST_F(MacroExecution, AMacroEndingOnAnUndefinedObjectFails) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(300, 100);
    TCircle* k1 = Make<TCircle>(a->Number(), b->Number(), true);
    TCircle* k2 = Make<TCircle>(b->Number(), a->Number(), true);
    auto* f = Make<TCircleIntersection>(k1->Number(), k2->Number(), true);
    Make<TSecondIntersection>(f->Number(), true);
    const TMacro* macro = Record({k1, k2}, {f});
    ASSERT_NE(macro, nullptr);
    // Circles that do not meet.
    TBasePoint* p = Point(100, 400);
    TBasePoint* q = Point(500, 400);
    // Both circles have radius 20 and their centres are 400 apart, so they have no common point.
    // The recorded circles, with radius 200 and centres 200 apart, do meet.
    TCircle* c1 = Make<TCircle>(p->Number(), Point(120, 400)->Number(), true);
    TCircle* c2 = Make<TCircle>(q->Number(), Point(520, 400)->Number(), true);
    Run(0, {c1, c2});
    EXPECT_EQ(macro->error, kMacroExecutionFailed);
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"Das Makro konnte nicht korrekt ausgeführt werden !"}));
    // One partner point comes from the recording and one from this run. The steps were carried out
    // to the end, and the undefined objects stay in the drawing although the run is reported as
    // failed.
    EXPECT_EQ(CountKind(kSecondIntersection), 2);
}

TEST_F(MacroExecution, ARunNeedsANumberForEveryObjectItMayMake) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(300, 100);
    a->SetName("A");
    b->SetName("B");
    Make<TMidpoint>(a->Number(), b->Number(), true);
    ASSERT_NE(Record({a, b}, {drawing.At(drawing.activeEnd)}), nullptr);
    Make<TTermCircle>(a->Number(), std::string("D(A;B)"), true);
    ASSERT_NE(Record({a, b}, {drawing.At(drawing.activeEnd)}), nullptr);
    // Start steps need no number because their objects exist already, which leaves the midpoint as
    // the one object to count.
    EXPECT_EQ(NumbersNeeded(*list.At(0)), 1);
    EXPECT_EQ(NumbersNeeded(*list.At(1)), 3) << "the circle, and an angle and measure at most";
    TBasePoint* p = Point(100, 400);
    TBasePoint* q = Point(500, 200);
    const std::vector<std::string> refused{LoadText(1660)};

    // Refused before the first start object is picked.
    drawing.nextNumber = TDrawing::kHighestNumber + 1;
    const int count = drawing.Count();
    EXPECT_FALSE(runner.Start(0));
    EXPECT_EQ(runner.Phase(), 0);
    EXPECT_EQ(Shown(), refused);
    EXPECT_EQ(drawing.Count(), count);

    // Numbers used up while the start objects are picked: the run builds nothing.
    drawing.nextNumber = TDrawing::kHighestNumber;
    host.box.shown.clear();
    ASSERT_TRUE(runner.Start(0));
    drawing.nextNumber = TDrawing::kHighestNumber + 1;
    const int ended = host.picksEnded;
    EXPECT_TRUE(runner.PickStartObject(p->Number()));
    // The last pick checks the numbers again before building, since the check in Start no longer
    // holds. The run still ends properly: the message is shown and the host is told once that
    // picking is over.
    EXPECT_FALSE(runner.PickStartObject(q->Number()));
    EXPECT_EQ(Shown(), refused);
    EXPECT_EQ(host.picksEnded, ended + 1);
    EXPECT_EQ(drawing.Count(), count);

    // The last number is enough for the midpoint.
    drawing.nextNumber = TDrawing::kHighestNumber;
    host.box.shown.clear();
    Run(0, {p, q});
    EXPECT_TRUE(host.box.shown.empty());
    EXPECT_EQ(Built(*list.At(0), 2)->Number(), TDrawing::kHighestNumber);
    EXPECT_EQ(Built(*list.At(0), 2)->kind, kMidpoint);
}

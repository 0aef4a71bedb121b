/*
 * Drives the recorder through its phases and checks the steps it writes and the ways a recording
 * can end. Start puts a provisional macro into the list, the first NextPhase moves from start to
 * target objects, and the second asks for name and help text and finishes. A refused target,
 * Cancel or a dismissed dialog takes the macro out again. Picked objects carry marker flags in the
 * meantime, which have to be gone afterwards. The scripted host supplies the dialog answers and
 * collects prompts and messages.
 */
#include "macro_fixture.h"
#include "macros/macro_derive.h"
#include "model/circle.h"
#include "model/circle_intersection.h"
#include "model/midpoint.h"
#include "model/second_intersection.h"
#include "model/segment.h"
#include "model/term_circle.h"

namespace {

// The fields of a step that recording decides, in a form that can be compared as a whole. For
// start and auxiliary steps p3 is the sort key, not a parent.
struct StepShape {
    int oldNum, cmdType, objType, p1, p2, p3;
    bool operator==(const StepShape&) const = default;
};

std::vector<StepShape> Shape(const TMacro& m) {
    std::vector<StepShape> shape;
    for (int i = 0; i < m.StepCount(); ++i) {
        const TMacroStep& s = *m.Step(i);
        shape.push_back({s.OldNum, s.CmdType, s.ObjType, s.Parents[0], s.Parents[1], s.Parents[2]});
    }
    return shape;
}

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of StepShape. Without it a failed comparison would show raw bytes.
void PrintTo(const StepShape& s, std::ostream* os) {
    *os << "{" << s.oldNum << "," << s.cmdType << "," << s.objType << "," << s.p1 << "," << s.p2
        << "," << s.p3 << "}";
}

}  // namespace

using MacroRecording = MacroDrawing;

TEST_F(MacroRecording, MidpointMacroHoldsTwoStartStepsAndOneTarget) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(300, 100);
    TMidpoint* m = Make<TMidpoint>(a->Number(), b->Number(), true);
    recorder.Start();
    // The macro is in the list from the start of the recording, under a default name and help
    // text. The naming dialog replaces them at the end.
    EXPECT_EQ(list.At(0)->name, "Makro Nr. 1");
    EXPECT_EQ(list.At(0)->helpText, "-- Keine Hilfe verfügbar! --");
    recorder.PickStart(a->Number());
    EXPECT_TRUE(a->flags & OF_MACRO);
    recorder.PickStart(b->Number());
    EXPECT_TRUE(recorder.NextPhase());
    EXPECT_TRUE(recorder.PickTarget(m->Number()));
    EXPECT_TRUE(m->flags & OF_MARK);
    // The answer must be queued before the next call, because that NextPhase opens the naming
    // dialog and reads it at once.
    host.textAnswers.push_back({"Mitte", "Baut die Mitte"});
    EXPECT_FALSE(recorder.NextPhase());

    ASSERT_EQ(list.Count(), 1);
    const TMacro& macro = *list.At(0);
    // Start steps get ascending keys from -100 in the order of picking. The target has role 2 and
    // keeps the old numbers of its parents, so a run can replace them with new ones.
    EXPECT_EQ(Shape(macro),
              (std::vector<StepShape>{{a->Number(), 0, 29, 0, 0, -100},
                                      {b->Number(), 0, 29, 0, 0, -99},
                                      {m->Number(), 2, 14, a->Number(), b->Number(), 0}}));
    EXPECT_EQ(host.ready,
              (std::vector<std::string>{"Geben Sie die Startobjekte ein !",
                                        "Geben Sie die Zielobjekte ein !", "(hidden)"}));
    EXPECT_EQ(host.picksEnded, 1);
    ASSERT_EQ(host.box.shown.size(), 1u);
    EXPECT_EQ(host.box.shown[0].text, "Das Makro wurde erfolgreich erstellt.");
    EXPECT_EQ(host.box.shown[0].caption, "Alles klar !");
    EXPECT_EQ(host.box.shown[0].type, MB_OK | MB_ICONINFORMATION);
    ASSERT_EQ(list.MenuEntries().size(), 1u);
    EXPECT_EQ(list.MenuEntries()[0].command, 170);
    EXPECT_EQ(list.MenuEntries()[0].text, "Mitte");
    EXPECT_FALSE(macro.saved);
    EXPECT_EQ(recorder.Phase(), 0);
    // The marks belong to the recording and not to the objects, so they must be cleared once it
    // ends.
    EXPECT_FALSE((a->flags | m->flags) & (OF_MACRO | OF_MARK));
}

TEST_F(MacroRecording, TargetsThatCannotBeRecordedCancelWithTheirMessage) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(300, 100);
    TMidpoint* old = Make<TMidpoint>(a->Number(), b->Number(), true);
    TBasePoint* c = Point(200, 200);
    TMidpoint* ac = Make<TMidpoint>(a->Number(), c->Number(), true);
    TMidpoint* cOld = Make<TMidpoint>(c->Number(), old->Number(), true);
    const char* notDerivable =
        "Dieses Zielobjekt läßt sich nicht aus den Anfangsobjekten ableiten !";
    // The order in which the objects were made matters here: a, b, old, c, ac, cOld. With c as the
    // start object, old was made too early to depend on it. cOld is newer than c, but its other
    // parent is old, so the search through its ancestors fails one level further up.
    const struct {
        const char* what;
        std::vector<const TGeoObject*> starts;
        const TGeoObject* target;
        const char* message;
    } cases[] = {
        {"a start object as target",
         {a, b},
         a,
         "Ein Objekt kann nicht gleichzeitig Start- und Zielobjekt sein !"},
        {"a free point outside the start objects", {a}, ac, notDerivable},
        {"older than every start object", {c}, old, notDerivable},
        {"an ancestor older than the start objects", {c}, cOld, notDerivable},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        host.box.shown.clear();
        host.ready.clear();
        // A refused target has already ended the previous recording, so each case can start anew
        // with the same recorder.
        recorder.Start();
        for (const TGeoObject* s : k.starts) {
            recorder.PickStart(s->Number());
        }
        recorder.NextPhase();
        EXPECT_FALSE(recorder.PickTarget(k.target->Number()));
        ASSERT_EQ(host.box.shown.size(), 1u);
        EXPECT_EQ(host.box.shown[0].text, k.message);
        EXPECT_EQ(host.box.shown[0].caption, "Makro-Fehler!");
        EXPECT_EQ(host.box.shown[0].type, MB_OK | MB_ICONSTOP);
        EXPECT_EQ(list.Count(), 0);
        EXPECT_EQ(recorder.Phase(), 0);
        EXPECT_EQ(host.ready.back(), "(hidden)");
    }
    EXPECT_TRUE(list.MenuEntries().empty());
}

TEST_F(MacroRecording, SegmentStartObjectBringsItsEndPointsAsAuxiliarySteps) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(300, 100);
    TSegment* ab = Make<TSegment>(a->Number(), b->Number(), true);
    TMidpoint* m = Make<TMidpoint>(a->Number(), b->Number(), true);
    TSegment* am = Make<TSegment>(a->Number(), m->Number(), true);
    // The segment's midpoint is recorded as an ancestor first, then picked itself.
    const TMacro* macro = Record({ab}, {am, m});
    ASSERT_NE(macro, nullptr);
    const int na = a->Number(), nb = b->Number();
    // The end points come before the segment with role -1 and the keys -100 and -99, which leaves
    // -98 for the segment. Picking m itself raises its step from role 1 to 2 instead of adding a
    // second one. It stands before am because m has the lower old number.
    EXPECT_EQ(Shape(*macro), (std::vector<StepShape>{{na, -1, 29, 0, 0, -100},
                                                     {nb, -1, 29, 0, 0, -99},
                                                     {ab->Number(), 0, 37, na, nb, -98},
                                                     {m->Number(), 2, 14, na, nb, 0},
                                                     {am->Number(), 2, 31, na, m->Number(), 0}}));
    // The auxiliary end points count as well: a is lower than the segment, which was the one
    // object picked.
    EXPECT_EQ(macro->lowestStart, na);
}

TEST_F(MacroRecording, FirstIntersectionOfTwoCirclesBringsItsPartner) {
    TBasePoint* a = Point(200, 300);
    TBasePoint* b = Point(300, 300);
    TBasePoint* c = Point(350, 300);
    TBasePoint* d = Point(250, 300);
    TCircle* k1 = Make<TCircle>(a->Number(), b->Number(), true);
    TCircle* k2 = Make<TCircle>(c->Number(), d->Number(), true);
    auto* f = Make<TCircleIntersection>(k1->Number(), k2->Number(), true);
    // A circle intersection is recorded as a pair with its second point. Without that partner the
    // target is refused, and the same pick succeeds once it exists.
    const TMacro* withoutPartner = Record({k1, k2}, {f});
    EXPECT_EQ(withoutPartner, nullptr);
    EXPECT_EQ(Shown().back(),
              "Dieses Zielobjekt läßt sich nicht aus den Anfangsobjekten ableiten !");

    auto* g = Make<TSecondIntersection>(f->Number(), true);
    const TMacro* macro = Record({k1, k2}, {f});
    ASSERT_NE(macro, nullptr);
    ASSERT_EQ(macro->StepCount(), 8);  // four defining points, two circles, the pair
    EXPECT_EQ(macro->Step(1)->ObjType, 29);
    EXPECT_EQ(macro->Step(2)->CmdType, kStartStep);
    EXPECT_EQ(macro->Step(2)->ObjType, 49);
    EXPECT_EQ(macro->Step(6)->OldNum, f->Number());
    EXPECT_EQ(macro->Step(6)->CmdType, kTargetStep);
    EXPECT_EQ(macro->Step(7)->OldNum, g->Number());
    // The partner was not picked, so it is recorded as a construction step and will be built
    // hidden.
    EXPECT_EQ(macro->Step(7)->CmdType, kConstructionStep);
}

TEST_F(MacroRecording, TermCircleNamingOnlyMacroObjectsIsDerivable) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(200, 100);
    TBasePoint* c = Point(300, 300);
    a->SetName("A");
    b->SetName("B");
    c->SetName("C");
    auto* k = Make<TTermCircle>(a->Number(), std::string("2*D(A;B)"), true);
    ASSERT_EQ(k->Term()->Status(), tsValid);
    const TMacro* macro = Record({a, b}, {k});
    ASSERT_NE(macro, nullptr);
    // The root is the multiplication, its right branch the D function, and the right branch of
    // that its argument. In the recorded copy the argument has the value 0, and the node to its
    // right holds the numbers of the two points packed into one double.
    const TTermNode* argument = macro->Step(2)->Term->Root()->right->right.get();
    EXPECT_EQ(argument->value, 0);
    EXPECT_EQ(UnpackParentList(argument->right->value),
              (TParentList{a->Number(), b->Number(), 0, 0}));
    // The measure itself is no step; the circle's own term keeps its measure.
    EXPECT_EQ(macro->StepCount(), 3);
    EXPECT_NE(k->Term()->Root()->right->right->value, 0);

    // C is not among the start objects, so a run would have no new point to put in its place. The
    // term is examined as well as the circle's centre a, which would be acceptable.
    auto* outside = Make<TTermCircle>(a->Number(), std::string("D(A;C)"), true);
    EXPECT_EQ(Record({a, b}, {outside}), nullptr);
    EXPECT_EQ(Shown().back(),
              "Dieses Zielobjekt läßt sich nicht aus den Anfangsobjekten ableiten !");
}

TEST_F(MacroRecording, EndingWithoutTargetsOrByEscape) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(300, 100);
    // Nothing picked: removed without a word.
    recorder.Start();
    // This call ends the start phase and the next one the target phase, at which point the empty
    // macro is dropped without opening the dialog.
    recorder.NextPhase();
    EXPECT_FALSE(recorder.NextPhase());
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(host.box.shown.empty());
    EXPECT_TRUE(host.edited.empty());
    // Two start objects and no target make two steps: the naming dialog opens; Cancel drops it.
    recorder.Start();
    recorder.PickStart(a->Number());
    recorder.PickStart(b->Number());
    recorder.NextPhase();
    // No answer is queued in textAnswers, which the scripted host treats as Cancel.
    recorder.NextPhase();
    EXPECT_EQ(host.edited, (std::vector<std::string>{"Makro Nr. 1"}));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Das Makro konnte nicht erstellt werden !"}));
    EXPECT_EQ(host.box.shown[0].caption, "Makro-Fehler!");
    // Escape in either phase.
    for (int phase : {1, 2}) {
        recorder.Start();
        recorder.PickStart(a->Number());
        if (phase == 2) {
            recorder.NextPhase();
        }
        recorder.Cancel();
        EXPECT_EQ(list.Count(), 0);
        EXPECT_EQ(recorder.Phase(), 0);
        EXPECT_FALSE(a->flags & OF_MACRO);
    }
}

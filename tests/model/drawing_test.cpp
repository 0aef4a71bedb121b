#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "model/coord_point.h"
#include "model/distance_measure.h"
#include "model/fixed_angle_line.h"
#include "model/fixed_circle.h"
#include "model/fixed_segment.h"
#include "model/kinds.h"
#include "model/label_factory.h"
#include "model/line.h"
#include "model/number_list.h"
#include "model_fixture.h"
#include "probe.h"

namespace {

struct DrawingTest : TModelFixture, ::testing::Test {
    // The probes write into the log until the drawing is gone.
    ~DrawingTest() override { owned.reset(); }
    // Members of this struct are destroyed before those of its bases, so the destructor body has
    // to release the drawing while this vector still exists.
    std::vector<std::string> log;
    TProbe* Probe(std::int16_t kind, std::vector<std::int16_t> parents, bool visible = true) {
        return Make<TProbe>(kind, std::move(parents), &log, visible);
    }
    std::vector<std::int16_t> ActiveNumbers() const {
        std::vector<std::int16_t> out;
        // Indexes 0 to 4 belong to the coordinate system, and activeEnd is the index of the last
        // active object, not one past it.
        for (int i = 5; i <= drawing.activeEnd; ++i) {
            out.push_back(drawing.At(i)->Number());
        }
        return out;
    }
};

TEST_F(DrawingTest, NewDrawingHoldsTheCoordinateSystemAndNamesFromP4AndG3) {
    ASSERT_EQ(drawing.Count(), 5);
    EXPECT_EQ(drawing.activeEnd, 4);
    EXPECT_EQ(drawing.At(0)->NameText(), "O");
    EXPECT_EQ(drawing.At(1)->NameText(), "xa");
    EXPECT_EQ(drawing.At(2)->NameText(), "ya");
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(200, 100);
    auto* g = Make<TLine>(a->Number(), b->Number(), true);
    EXPECT_EQ(a->NameText(), "P4");
    EXPECT_EQ(b->NameText(), "P5");
    EXPECT_EQ(g->NameText(), "g3");
}

TEST(KindCategoryTest, CategoriesAcceptTheirKinds) {
    struct Case {
        int category, kind;
        bool expected;
    };
    // A category is not a range of kinds and need not contain the kind of its own number: 100
    // accepts 99 but not 100, while 61 accepts 61. Categories 31 and 37 accept each other's kinds.
    const Case cases[] = {
        {0, 30, true},   {0, 31, false},  {1, 52, true},   {1, 75, true},     {1, 90, true},
        {1, 61, false},  {17, 16, true},  {17, 11, false}, {20, 29, true},    {28, 15, true},
        {28, 20, false}, {28, 10, false}, {29, 25, true},  {29, 26, false},   {31, 37, true},
        {31, 32, false}, {37, 31, true},  {38, 48, true},  {38, 40, false},   {39, 26, true},
        {39, 25, false}, {47, 49, true},  {48, 25, true},  {49, 45, true},    {49, 46, false},
        {59, 52, true},  {59, 31, false}, {69, 69, true},  {77, 79, false},   {78, 79, true},
        {79, 79, true},  {89, 81, true},  {100, 99, true}, {100, 100, false}, {61, 61, true},
        {61, 60, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KindInCategory(c.category, c.kind), c.expected)
            << "category " << c.category << " kind " << c.kind;
    }
}

TEST_F(DrawingTest, ParentsShiftBackAndAFourthLosesTheThird) {
    TProbe* a = Probe(10, {});
    TProbe* b = Probe(10, {});
    TProbe* c = Probe(10, {});
    TProbe* d = Probe(10, {});
    TProbe* child = Probe(31, {a->Number(), b->Number(), c->Number()});
    EXPECT_EQ(child->parents[0], a->Number());
    EXPECT_EQ(child->parents[2], c->Number());
    // The new parent goes to the front: {a, b, c} becomes {d, a, b}, and c drops out because there
    // are three places.
    child->AddParent(d->Number());
    EXPECT_EQ(child->parents[0], d->Number());
    EXPECT_EQ(child->parents[1], a->Number());
    EXPECT_EQ(child->parents[2], b->Number());
    EXPECT_TRUE(d->children.Contains(child->Number()));
}

TEST_F(DrawingTest, AddingAParentThatIsBoundNegativelyChangesNothing) {
    TProbe* a = Probe(10, {});
    TProbe* b = Probe(10, {});
    // A negative number still enters b among the children of the object with the positive number,
    // as the size of 1 shows.
    b->AddParent(static_cast<std::int16_t>(-a->Number()));
    ASSERT_EQ(a->children.Size(), 1u);
    // The duplicate test must ignore the sign; otherwise a would stand in both parents[0] and
    // parents[1] and list b twice.
    b->AddParent(a->Number());
    EXPECT_EQ(b->parents[0], -a->Number());
    EXPECT_EQ(b->parents[1], 0);
    EXPECT_EQ(a->children.Size(), 1u);
}

TEST_F(DrawingTest, RemovingANonParentStillRemovesTheChildEntries) {
    TProbe* a = Probe(10, {});
    TProbe* b = Probe(10, {});
    // Only one side of the link is made: a lists b, but b does not name a. RemoveParent has to
    // clean the list of a even though it finds nothing to remove in b.
    a->children.Append(b->Number());
    b->RemoveParent(a->Number());
    EXPECT_TRUE(a->children.Empty());
    EXPECT_EQ(b->parents[0], 0);
}

TEST_F(DrawingTest, DragUpdateVisitsEachDependantOnceAfterAllItsParents) {
    TProbe* a = Probe(10, {});
    TProbe* b = Probe(14, {a->Number()});
    TProbe* c = Probe(14, {a->Number()});
    // A diamond: d can be reached through b and through c, but must be updated once and only after
    // both, or it would compute from an old position of c.
    TProbe* d = Probe(31, {b->Number(), c->Number()});
    TProbe* unrelated = Probe(10, {});
    log.clear();
    drawing.DragUpdate(a->Number());
    const auto n = [](TGeoObject* o) { return std::to_string(o->Number()); };
    EXPECT_EQ(log, (std::vector<std::string>{"update " + n(a), "update " + n(b), "update " + n(c),
                                             "update " + n(d)}));
    for (TGeoObject* o :
         {static_cast<TGeoObject*>(a), static_cast<TGeoObject*>(b), static_cast<TGeoObject*>(c),
          static_cast<TGeoObject*>(d), static_cast<TGeoObject*>(unrelated)}) {
        // The marks used during the walk must be gone afterwards, or a later walk could take these
        // objects for visited.
        EXPECT_FALSE(o->flags & OF_MARK);
    }
    log.clear();
    // Unlike the drag, this leaves out the object itself and starts with its dependants.
    drawing.RecomputeDependants(a->Number());
    EXPECT_EQ(log, (std::vector<std::string>{"recompute " + n(b), "recompute " + n(c),
                                             "recompute " + n(d)}));
}

TEST_F(DrawingTest, UndoOfTheCoordinateSystemAloneDoesNothing) {
    EXPECT_FALSE(drawing.Undo());
    EXPECT_EQ(drawing.activeEnd, 4);
    EXPECT_FALSE(drawing.Redo());
}

TEST_F(DrawingTest, UndoContinuesOverHiddenObjectsAndRedoStopsAtTheFirstShownOne) {
    TProbe* shown1 = Probe(10, {});
    TProbe* hidden1 = Probe(10, {}, false);
    TProbe* shown2 = Probe(10, {});
    TProbe* hidden2 = Probe(10, {}, false);
    TProbe* hidden3 = Probe(10, {}, false);
    // From the end, undo takes back hidden3 and hidden2 and goes on until a shown object, shown2,
    // is gone as well, so that a step has a visible effect. The next one passes hidden1 and ends
    // with shown1.
    ASSERT_TRUE(drawing.Undo());
    EXPECT_EQ(ActiveNumbers(), (std::vector<std::int16_t>{shown1->Number(), hidden1->Number()}));
    ASSERT_TRUE(drawing.Undo());
    EXPECT_TRUE(ActiveNumbers().empty());
    ASSERT_TRUE(drawing.Redo());
    EXPECT_EQ(ActiveNumbers(), (std::vector<std::int16_t>{shown1->Number()}));
    // This step brings back hidden1 on the way and stops at shown2.
    ASSERT_TRUE(drawing.Redo());
    EXPECT_EQ(ActiveNumbers().back(), shown2->Number());
    // No shown object is left, so the step runs to the end, restores both hidden ones and still
    // counts as done.
    ASSERT_TRUE(drawing.Redo());
    EXPECT_EQ(ActiveNumbers().back(), hidden3->Number());
    EXPECT_FALSE(drawing.Redo());
    (void)hidden2;
}

TEST_F(DrawingTest, NewObjectsGoInFrontOfTheWithdrawnPart) {
    TProbe* a = Probe(10, {});
    TProbe* b = Probe(10, {});
    drawing.Undo();
    // Undo left b at index 6 behind activeEnd 5. The new object takes index 6, b moves to 7 and
    // stays available for redo.
    TProbe* c = Probe(10, {});
    ASSERT_EQ(drawing.Count(), 8);
    EXPECT_EQ(drawing.At(5), a);
    EXPECT_EQ(drawing.At(6), c);
    EXPECT_EQ(drawing.At(7), b);
    EXPECT_EQ(drawing.activeEnd, 6);
    // The active lookup stops at activeEnd, while the general one also covers the withdrawn part.
    EXPECT_EQ(drawing.ActiveObjectByNumber(b->Number()), nullptr);
    EXPECT_EQ(drawing.ObjectByNumber(b->Number()), b);
    ASSERT_TRUE(drawing.Redo());
    EXPECT_EQ(drawing.ActiveObjectByNumber(b->Number()), b);
    drawing.Undo();
    // Read now, because discarding frees b and the pointer cannot be used afterwards.
    const auto nb = b->Number();
    drawing.DiscardWithdrawn();
    EXPECT_EQ(drawing.Count(), 7);
    EXPECT_EQ(drawing.IndexOfNumber(nb), -1);
}

TEST_F(DrawingTest, WithdrawWithDependantsPutsTheObjectFirstAmongTheWithdrawn) {
    TProbe* a = Probe(10, {});
    TProbe* bound = Probe(10, {a->Number()});
    TProbe* child = Probe(31, {a->Number()});
    TProbe* later = Probe(10, {});
    drawing.WithdrawWithDependants(a->Number());
    EXPECT_EQ(bound->parents[0], 0) << "a base point only loses the withdrawn parent";
    EXPECT_EQ(ActiveNumbers(), (std::vector<std::int16_t>{bound->Number(), later->Number()}));
    // The object stands before its dependants in the withdrawn part, so that redo brings back a
    // parent before the child that needs it.
    EXPECT_EQ(drawing.At(drawing.activeEnd + 1), a);
    EXPECT_EQ(drawing.At(drawing.activeEnd + 2), child);
    drawing.Redo();
    EXPECT_EQ(drawing.At(drawing.activeEnd), a);
    // Redo stopped at a, which is shown, so the child is fetched by its number.
    drawing.Reactivate(child->Number());
    EXPECT_EQ(drawing.At(drawing.activeEnd), child);
}

TEST_F(DrawingTest, DeletingALineFreesItsBoundPointsAndDeletesTheRest) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(200, 100);
    auto* g = Make<TLine>(a->Number(), b->Number(), true);
    TBasePoint* onLine = Point(150, 120);
    // This binds a free point to the line. Such a point outlives the line and merely loses the
    // parent, whereas the kind 33 probe depends on it and is deleted.
    onLine->AddParent(g->Number());
    TProbe* dependant = Probe(33, {g->Number()});
    // The numbers are copied first, since the delete frees both objects.
    const auto dependantNumber = dependant->Number();
    const auto ng = g->Number();
    drawing.DeleteWithDependants(ng);
    EXPECT_EQ(drawing.ObjectByNumber(ng), nullptr);
    EXPECT_EQ(drawing.ObjectByNumber(dependantNumber), nullptr);
    EXPECT_EQ(drawing.ObjectByNumber(onLine->Number()), onLine);
    EXPECT_EQ(onLine->parents[0], 0);
    EXPECT_FALSE(a->children.Contains(ng));
    EXPECT_FALSE(b->children.Contains(ng));
}

// Entries a damaged file leaves behind: a dependant listed twice, an unrelated object naming
// deleted ones as parent and child, a withdrawn object. The delete clears them as a scan of
// the whole drawing after each freed object does, and the rest keeps its order.
TEST_F(DrawingTest, DeletingClearsStaleEntriesAndKeepsTheOrderOfTheRest) {
    TProbe* hub = Probe(10, {});
    TProbe* before = Probe(10, {});
    TProbe* first = Probe(31, {hub->Number()});
    TProbe* second = Probe(33, {first->Number()});
    TProbe* stale = Probe(10, {});
    TProbe* after = Probe(10, {});
    TProbe* withdrawn = Probe(10, {});
    drawing.Undo();
    const auto nh = hub->Number(), n1 = first->Number(), n2 = second->Number();
    // Now first stands twice among the children of hub, so the delete meets it a second time after
    // it has been freed.
    hub->children.Append(n1);
    stale->parents[0] = n2;
    stale->children.Append(n1);
    // The 7 stands between two stale entries and must survive, which shows that every copy of n1
    // goes and nothing else.
    stale->children.Append(7);
    stale->children.Append(n1);
    withdrawn->children.Append(nh);
    drawing.DeleteWithDependants(nh);
    for (std::int16_t n : {nh, n1, n2}) {
        EXPECT_EQ(drawing.ObjectByNumber(n), nullptr);
    }
    EXPECT_EQ(stale->parents[0], 0);
    EXPECT_EQ(stale->children.ToVector(), (std::vector<std::int16_t>{7}));
    EXPECT_TRUE(withdrawn->children.Empty());
    EXPECT_EQ(ActiveNumbers(),
              (std::vector<std::int16_t>{before->Number(), stale->Number(), after->Number()}));
    // Indexes 0 to activeEnd plus the one withdrawn object make activeEnd + 2.
    ASSERT_EQ(drawing.Count(), drawing.activeEnd + 2);
    EXPECT_EQ(drawing.At(drawing.activeEnd + 1), withdrawn);
    // Removing objects shifts the later ones forward, so lookups by number and by object must give
    // the new indexes.
    EXPECT_EQ(drawing.IndexOfNumber(withdrawn->Number()), drawing.activeEnd + 1);
    EXPECT_EQ(drawing.IndexOf(*after), drawing.activeEnd);
}

// A list that loses its first entries one by one, as a deleted object's children do, still
// reads, grows at both ends and stores as before.
TEST(NumberListTest, TakingFirstEntriesKeepsTheRestInOrder) {
    TNumberList list(10, 5);
    for (std::int16_t n = 1; n <= 6; ++n) {
        list.Append(n);
    }
    list.EraseAt(0);
    list.EraseAt(0);
    EXPECT_EQ(list.ToVector(), (std::vector<std::int16_t>{3, 4, 5, 6}));
    // Traced: 3 4 5 6 becomes 9 3 4 5 6, erasing index 2 removes the 4, and erasing the value 6
    // leaves 9 3 5.
    list.InsertFront(9);
    list.EraseAt(2);
    EXPECT_TRUE(list.EraseFirst(6));
    EXPECT_EQ(list.ToVector(), (std::vector<std::int16_t>{9, 3, 5}));
    EXPECT_EQ(list[1], 3);
    EXPECT_TRUE(list.Contains(5));
    EXPECT_FALSE(list.Contains(4));
    for (int i = 0; i < 3; ++i) {
        list.EraseAt(0);
    }
    EXPECT_TRUE(list.Empty());
    // Inserting in front must also work when the list has been emptied from the front.
    list.InsertFront(2);
    EXPECT_EQ(list.ToVector(), (std::vector<std::int16_t>{2}));
}

// Lists that outgrow the room inside them and shrink again, copied and moved on the way,
// hold what a plain vector holds after the same steps.
TEST(NumberListTest, GrowingShrinkingCopyingAndMovingKeepTheEntries) {
    // The fixed seed repeats the same sequence of steps, so a reported step number can be reached
    // again.
    std::mt19937 random(19);
    TNumberList list(5, 5);
    std::vector<std::int16_t> model;
    for (int step = 0; step < 3000; ++step) {
        // Long stretches of growth, then the list drains from the front.
        const bool draining = step % 300 >= 200;
        const int action = draining ? 4 : static_cast<int>(random() % 8);
        const auto n = static_cast<std::int16_t>(random() % 50);
        // An empty model forces an append even while draining, because the erasing branches need
        // an entry and the remainder by size() would divide by zero.
        if ((action < 3 && !draining) || model.empty()) {
            list.Append(n);
            model.push_back(n);
        } else if (action == 3) {
            list.InsertFront(n);
            model.insert(model.begin(), n);
        } else if (action == 4) {
            const std::size_t at = draining ? 0 : random() % model.size();
            list.EraseAt(at);
            model.erase(model.begin() + static_cast<long>(at));
        } else if (action == 5) {
            const auto it = std::find(model.begin(), model.end(), n);
            EXPECT_EQ(list.EraseFirst(n), it != model.end());
            if (it != model.end()) {
                model.erase(it);
            }
        } else if (action == 6) {
            // The original is replaced by an empty list before it is restored, so a copy that
            // shared storage with it would show up here.
            TNumberList copy(list);
            list = TNumberList(1, 1);
            EXPECT_TRUE(list.Empty());
            list = copy;
            EXPECT_EQ(copy.ToVector(), model);
        } else {
            // After the move the source is only assigned to, which must bring it back to full use.
            TNumberList moved(std::move(list));
            list = std::move(moved);
        }
        ASSERT_EQ(list.ToVector(), model) << "step " << step;
    }
}

TEST_F(DrawingTest, FindEquivalentFollowsTheRuleOfThePlannedKind) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(200, 100);
    TBasePoint* c = Point(200, 200);
    const auto na = a->Number(), nb = b->Number(), nc = c->Number();
    auto* fixed = Make<TFixedSegment>(na, nb, 100.0, true);
    auto* line = Make<TLine>(na, nc, true);
    auto* circle = Make<TCircle>(na, nb, true);
    auto* fixedCircle = Make<TFixedCircle>(na, 50.0, true);
    auto* angleLine = Make<TFixedAngleLine>(na, nb, 0.5, true);
    TProbe* angle = Probe(52, {na, nb, nc});
    TProbe* intersection = Probe(11, {line->Number(), circle->Number()});
    struct Case {
        std::int16_t kind, p1, p2, p3;
        double value;
        std::int16_t expected;
    };
    // The order of the points matters only where it changes the object: kind 31 finds the fixed
    // segment from b to a, and kind 12 finds the intersection stored as kind 11 with its parents
    // swapped, but kind 41 with centre and rim point exchanged finds nothing. Values count too: a
    // radius of 50.001 does not match 50.
    const Case cases[] = {
        {31, nb, na, 0, 0, fixed->Number()},
        {37, na, nb, 0, 0, fixed->Number()},
        {39, nc, na, 0, 0, line->Number()},
        {41, na, nb, 0, 0, circle->Number()},
        {41, nb, na, 0, 0, 0},
        {30, 0, 0, 0, 0, 0},
        {40, 0, 0, 0, 0, 0},
        {42, na, 0, 0, 50.0, fixedCircle->Number()},
        {42, na, 0, 0, 50.001, 0},
        {38, na, nb, 0, 0.5, angleLine->Number()},
        {38, nb, na, 0, 0.5, 0},
        {52, na, nb, nc, 0, angle->Number()},
        {52, nc, nb, na, 0, 0},
        {12, circle->Number(), line->Number(), 0, 0, intersection->Number()},
        {32, nc, na, 0, 0, line->Number()},
    };
    for (const auto& k : cases) {
        // Starting at -1 shows that a failed search writes 0 instead of leaving the variable
        // alone.
        std::int16_t found = -1;
        EXPECT_EQ(drawing.FindEquivalent(k.kind, k.p1, k.p2, k.p3, k.value, "", found),
                  k.expected != 0)
            << "kind " << k.kind;
        EXPECT_EQ(found, k.expected) << "kind " << k.kind;
    }
}

TEST_F(DrawingTest, FixedSegmentLengthIgnoresTheOrderOfItsPoints) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(200, 100);
    TBasePoint* c = Point(300, 100);
    Make<TFixedSegment>(b->Number(), a->Number(), 100.0, true);
    EXPECT_DOUBLE_EQ(drawing.FixedSegmentLength(a->Number(), b->Number()), 100.0);
    EXPECT_DOUBLE_EQ(drawing.FixedSegmentLength(b->Number(), a->Number()), 100.0);
    // A pair without a fixed segment gives -1, which cannot be a length.
    EXPECT_DOUBLE_EQ(drawing.FixedSegmentLength(a->Number(), c->Number()), -1.0);
}

TEST_F(DrawingTest, FixedSegmentLengthForgetsOnlyTheDeletedSegment) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(200, 100);
    TBasePoint* c = Point(300, 100);
    TBasePoint* e = Point(400, 100);
    Make<TFixedSegment>(a->Number(), b->Number(), 100.0, true);
    // The three lengths differ, so an answer taken from a neighbouring segment would be noticed.
    // Points b and c still carry the outer segments after the middle one is deleted.
    auto* middle = Make<TFixedSegment>(b->Number(), c->Number(), 110.0, true);
    Make<TFixedSegment>(c->Number(), e->Number(), 120.0, true);
    drawing.DeleteWithDependants(middle->Number());
    EXPECT_DOUBLE_EQ(drawing.FixedSegmentLength(a->Number(), b->Number()), 100.0);
    EXPECT_DOUBLE_EQ(drawing.FixedSegmentLength(b->Number(), c->Number()), -1.0);
    EXPECT_DOUBLE_EQ(drawing.FixedSegmentLength(c->Number(), e->Number()), 120.0);
}

// Freeing everything skips the unbinding and own-line scans of objects that go as well; what
// stays must be whole and the scans must reach every object again afterwards.
TEST_F(DrawingTest, ClearAndLoadLeaveTheScansWhole) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(200, 100);
    Make<TDistanceMeasure>(a->Number(), b->Number(), true);
    auto* g = Make<TLine>(a->Number(), b->Number(), true);
    TBasePoint* onLine = Point(150, 120);
    onLine->AddParent(g->Number());
    // The x axis survives Clear, so the entry for this point among its children must be removed
    // although the point is freed.
    TBasePoint* onAxis = Point(250, 300);
    onAxis->AddParent(drawing.At(1)->Number());
    Make<TCoordPoint>(1.0, 2.0, true);
    Make<TSegment>(a->Number(), b->Number(), true);
    Make<TFixedSegment>(a->Number(), onAxis->Number(), 150.0, true);
    // Leaves the last object in the withdrawn part, which Clear has to free too.
    ASSERT_TRUE(drawing.Undo());
    drawing.Clear();
    ASSERT_EQ(drawing.Count(), 5);
    EXPECT_EQ(drawing.activeEnd, 4);
    EXPECT_TRUE(drawing.CheckRelations())
        << "the coordinate system keeps no entries of freed points";

    TBasePoint* p = Point(100, 200);
    TBasePoint* q = Point(300, 200);
    auto* m = Make<TDistanceMeasure>(p->Number(), q->Number(), true);
    // Once a segment joins the same points, the measure does not need a line of its own. The flag
    // can only change if the new segment looks up the measure, which tests that scan after Clear.
    auto* s = Make<TSegment>(p->Number(), q->Number(), true);
    EXPECT_FALSE(m->flags & OF_OWN_LINE) << "the new segment finds its measure";

    // Load frees the present objects, so only their numbers can be used to find the loaded ones.
    const std::int16_t np = p->Number(), nq = q->Number(), nm = m->Number(), ns = s->Number();
    TMemoryStream stream;
    drawing.Store(stream);
    stream.Seek(0);
    ASSERT_TRUE(drawing.Load(stream));  // frees what was there first
    std::int16_t found = 0;
    EXPECT_TRUE(drawing.FindEquivalent(kSegment, np, nq, 0, 0, "", found));
    EXPECT_EQ(found, ns);
    TGeoObject* measure = drawing.ObjectByNumber(nm);
    ASSERT_NE(measure, nullptr);
    // Hiding the segment makes the measure draw its own line again, so the loaded objects must
    // find each other as well.
    drawing.ObjectByNumber(ns)->SetVisible(false);
    EXPECT_TRUE(measure->flags & OF_OWN_LINE);
}

TEST_F(DrawingTest, CheckRelationsDropsDanglingChildrenAndReportsMissingParents) {
    TProbe* a = Probe(10, {});
    // No object has the number 999. The first check reports the entry and removes it, so the
    // second one succeeds.
    a->children.Append(999);
    TProbe* b = Probe(31, {a->Number()});
    EXPECT_FALSE(drawing.CheckRelations());
    EXPECT_EQ(a->children.ToVector(), (std::vector<std::int16_t>{b->Number()}));
    EXPECT_TRUE(drawing.CheckRelations());
    // Parents are treated differently from children: the missing one is reported but not cleared,
    // so the check keeps failing.
    b->parents[1] = 998;
    EXPECT_FALSE(drawing.CheckRelations());
    EXPECT_EQ(b->parents[1], 998) << "missing parents stay in place";
}

TEST_F(DrawingTest, DescribeAllMarksHiddenAndUndefinedObjects) {
    TProbe* shown = Probe(10, {});
    TProbe* hidden = Probe(10, {}, false);
    TProbe* undefined = Probe(10, {});
    undefined->flags &= ~OF_DEFINED;
    std::string text;
    EXPECT_TRUE(drawing.DescribeAll(text, 4000));
    // Hidden objects stand in round brackets and undefined ones in double braces, each on a line
    // ending in CR LF.
    EXPECT_EQ(text, " " + shown->Describe() + "\r\n  ( " + hidden->Describe() + " )\r\n  {{ " +
                        undefined->Describe() + " }}\r\n");
    std::string shortText;
    // When the limit is too small the call returns false and the text ends after a complete line,
    // here the first.
    EXPECT_FALSE(drawing.DescribeAll(shortText, 256));
    EXPECT_EQ(shortText, " " + shown->Describe() + "\r\n");
}

TEST_F(DrawingTest, HighlightSkipsBoundPointsButUnhighlightReachesThem) {
    TProbe* line = Probe(32, {});
    TProbe* bound = Probe(10, {line->Number()});
    TProbe* derived = Probe(14, {line->Number()});
    TProbe* hidden = Probe(14, {line->Number()}, false);
    line->Highlight(true);
    EXPECT_TRUE(line->flags & OF_HIGHLIGHT);
    EXPECT_TRUE(derived->flags & OF_HIGHLIGHT);
    EXPECT_TRUE(hidden->flags & OF_HIGHLIGHT);
    EXPECT_FALSE(bound->flags & OF_HIGHLIGHT);
    // The line itself, derived and hidden count. Visibility makes no difference, but the bound
    // point of kind 10 is left out.
    EXPECT_EQ(drawing.CountHighlighted(), 3);
    // Set by hand, because Highlight does not reach this point but Unhighlight must clear it all
    // the same.
    bound->flags |= OF_HIGHLIGHT;
    line->Unhighlight();
    EXPECT_EQ(drawing.CountHighlighted(), 0);
}

TEST_F(DrawingTest, AutomaticNamesCountPerLetter) {
    TProbe* p = Probe(10, {});
    p->AutoName('P');
    EXPECT_EQ(p->NameText(), "P4");
    p->AutoName('s');
    EXPECT_EQ(p->NameText(), "s1");
    p->AutoName('P');
    // The number continues from a counter for the letter: P4 is no longer in use after the
    // renaming to s1, yet it is not given out again.
    EXPECT_EQ(p->NameText(), "P5");
    p->AutoName('d');
    EXPECT_EQ(p->NameText(), "Dummy");
    p->AutoName('x');
    // An unsupported letter also removes the name the object had before.
    EXPECT_FALSE(p->name.has_value());
}

// The number index must give exactly what the documented scans from the end give, through
// every kind of change of the collection.
TEST_F(DrawingTest, LookupsEqualTheScansThroughRandomEdits) {
    std::mt19937 random(7);
    // The reference answer is the highest index up to last that holds the number, or -1. Passing
    // activeEnd restricts it to the active part.
    auto scan = [&](std::int16_t n, int last) {
        for (int i = last; i >= 0; --i) {
            if (drawing.At(i)->Number() == n) {
                return i;
            }
        }
        return -1;
    };
    for (int step = 0; step < 400; ++step) {
        const int action = static_cast<int>(random() % 6);
        const int count = drawing.Count();
        // The choice covers the whole collection, so withdrawn objects and the coordinate system
        // are picked as well.
        const auto anyNumber = [&] {
            return drawing.At(static_cast<int>(random() % static_cast<unsigned>(count)))->Number();
        };
        switch (action) {
            case 0:
            case 1:
                Probe(10,
                      count > 5 && random() % 2 ? std::vector<std::int16_t>{anyNumber()}
                                                : std::vector<std::int16_t>{},
                      random() % 3 != 0);
                break;
            case 2:
                drawing.Undo();
                break;
            case 3:
                drawing.Redo();
                break;
            case 4:
                if (count > 5) {
                    drawing.WithdrawWithDependants(anyNumber());
                }
                break;
            case 5:
                if (count > 5 && random() % 3 == 0) {
                    const auto n = anyNumber();
                    // The first five places hold the coordinate system, which the later steps rely
                    // on, so it is kept out of the delete.
                    if (drawing.IndexOfNumber(n) >= 5) {
                        drawing.DeleteWithDependants(n);
                    }
                } else if (count > 5) {
                    drawing.Reactivate(anyNumber());
                }
                break;
        }
        // The range takes in deleted numbers and those not yet given out, where both ways must
        // agree on finding nothing.
        for (std::int16_t n = 0; n <= drawing.nextNumber; ++n) {
            const int all = scan(n, drawing.Count() - 1);
            ASSERT_EQ(drawing.IndexOfNumber(n), all) << "step " << step << " number " << n;
            const int active = scan(n, drawing.activeEnd);
            ASSERT_EQ(drawing.ActiveObjectByNumber(n), active >= 0 ? drawing.At(active) : nullptr);
        }
    }
}

}  // namespace

namespace {

// The factory receives only the owner, so the log has to reach it through this variable. It is set
// only while a TProbeLabels object exists.
std::vector<std::string>* labelLog = nullptr;

// A stand-in label: child 0 of its owner, as the label classes put themselves.
std::unique_ptr<TGeoObject> MakeProbeLabel(TGeoObject& owner) {
    auto label =
        std::make_unique<TProbe>(owner.Drawing(), 72, std::vector<std::int16_t>{}, labelLog);
    // Both sides of the link are written directly, which puts the label at the front of the
    // owner's children, where ChildAt(0) looks for it.
    label->parents[0] = owner.Number();
    owner.children.InsertFront(label->Number());
    return label;
}

// The stand-in for one test; the factory in place before comes back even when it stops early.
struct TProbeLabels {
    explicit TProbeLabels(std::vector<std::string>& log) { labelLog = &log; }
    ~TProbeLabels() {
        SetLabelFactory(previous);
        labelLog = nullptr;
    }
    TLabelFactory previous = SetLabelFactory(MakeProbeLabel);
};

TEST_F(DrawingTest, NamingCreatesOneLabelAndRedrawsIt) {
    const TProbeLabels labels(log);
    EXPECT_EQ(labels.previous, &MakeNameLabel) << "the real factory is registered";
    TProbe* owner = Probe(10, {});
    owner->SetName("A");
    ASSERT_TRUE(owner->flags & OF_LABELLED);
    TGeoObject* label = owner->ChildAt(0);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->kind, 72);
    const int count = drawing.Count();
    // Drops what the first naming logged, so that the comparison below sees only the renaming.
    log.clear();
    owner->SetName("B");
    EXPECT_EQ(owner->NameText(), "B");
    EXPECT_EQ(drawing.Count(), count) << "no second label";
    const auto n = std::to_string(label->Number());
    // The label is drawn once to erase the old text and once more with the new one.
    EXPECT_EQ(log, (std::vector<std::string>{"draw " + n, "draw " + n})) << "erased, drawn";
}

TEST_F(DrawingTest, HiddenObjectsAreShownForAWhile) {
    TProbe* shown = Probe(10, {});
    TProbe* hidden = Probe(10, {}, false);
    drawing.ShowHiddenTemporarily();
    EXPECT_TRUE(hidden->flags & OF_TEMP_SHOWN);
    EXPECT_FALSE(shown->flags & OF_TEMP_SHOWN);
    EXPECT_TRUE(hidden->IsShown());
    EXPECT_TRUE(drawing.At(0)->flags & OF_TEMP_SHOWN) << "the hidden coordinate system too";
    // The five objects of the coordinate system and the hidden probe make 6; the probe that was
    // visible anyway is not counted.
    EXPECT_EQ(drawing.HideTemporarilyShown(), 6);
    EXPECT_FALSE(hidden->IsShown());
}

}  // namespace

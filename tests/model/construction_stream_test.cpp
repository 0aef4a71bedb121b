/*
 * Tests that drawings survive being stored and loaded, and that damaged ones are refused. One test
 * stores a drawing with many kinds of objects and compares each loaded object with its original;
 * the others build records by hand, so the layout itself is pinned down and not just the agreement
 * of Store and Load. Objects refer to each other by number, so the tests also check relations
 * after loading.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "model/angle.h"
#include "model/angle_bisector.h"
#include "model/angle_measure.h"
#include "model/circle.h"
#include "model/circle_intersection.h"
#include "model/distance_measure.h"
#include "model/kinds.h"
#include "model/line.h"
#include "model/line_intersection.h"
#include "model/locus_line.h"
#include "model/midpoint.h"
#include "model/name_label.h"
#include "model/parallel.h"
#include "model/perp_bisector.h"
#include "model/perpendicular.h"
#include "model/reflected_point.h"
#include "model/second_intersection.h"
#include "model/term_angle_line.h"
#include "model/term_circle.h"
#include "model/text_box.h"
#include "record_bytes.h"
#include "text_metrics.h"

namespace {

// Lets two objects be compared by what they store, without a list of fields for each class. The
// class itself is compared separately through typeid.
std::vector<std::uint8_t> Bytes(const TStreamable& object) {
    TMemoryStream s;
    object.Store(s);
    return s.Data();
}

struct ConstructionStreams : TTextFixture, ::testing::Test {};

// The order of creation matters, as later objects take the numbers of earlier ones: the second
// intersection needs x, the angle measure needs w, and the terms need the points named A, B and C.
TEST_F(ConstructionStreams, EveryClassComesBackAsItWasStored) {
    TBasePoint* a = Point(300, 300);
    a->SetName("A");
    TBasePoint* b = Point(420, 300);
    b->SetName("B");
    TBasePoint* c = Point(350, 220);
    TCircle* k1 = Make<TCircle>(a->Number(), c->Number(), true);
    TCircle* k2 = Make<TCircle>(b->Number(), c->Number(), true);
    TLine* ab = Make<TLine>(a->Number(), b->Number(), true);
    TSegment* ac = Make<TSegment>(a->Number(), c->Number(), true);
    Make<TMidpoint>(a->Number(), b->Number(), true);
    Make<TReflectedPoint>(c->Number(), ab->Number(), true);
    auto* x = Make<TCircleIntersection>(k1->Number(), k2->Number(), true);
    Make<TSecondIntersection>(x->Number(), true);
    Make<TLineIntersection>(ab->Number(), ac->Number(), false);
    Make<TPerpBisector>(a->Number(), b->Number(), true);
    Make<TPerpendicular>(c->Number(), ab->Number(), true);
    Make<TParallel>(c->Number(), ab->Number(), true);
    TAngle* w = Make<TAngle>(b->Number(), a->Number(), c->Number(), true);
    Make<TAngleBisector>(b->Number(), a->Number(), c->Number(), true);
    TTermCircle* tk = Make<TTermCircle>(b->Number(), std::string("D(A;B) / 2"), true);
    Make<TTermAngleLine>(a->Number(), b->Number(), std::string("W(B;A;C) + 10"), true);
    for (TGeoObject* owner : std::initializer_list<TGeoObject*>{k1, ab, ac, w}) {
        owner->ShowName(true);
    }
    Make<TDistanceMeasure>(a->Number(), ac->Number(), true);
    Make<TAngleMeasure>(w->Number(), true);
    Make<TTextBox>(std::int16_t{3}, TRect{10, 10, 100, 40}, "Zwei Zeilen\r\nText");
    Make<TLocusLine>(c->Number());
    // Set to 4 just for this drag of the locus line's point and put back to 0 before the drawing
    // is stored.
    ctx.locusState = 4;
    Drag(c, 360, 220);
    ctx.locusState = 0;

    TMemoryStream s;
    Put(s, &drawing);
    ASSERT_TRUE(s.Good());
    TDrawing loaded(ctx);
    s.Seek(0);
    // Put writes the type number ahead of the object, and Load expects it to be consumed already.
    // The records built by hand below start without it for that reason.
    ASSERT_EQ(s.ReadInt16(), stDrawing);
    ASSERT_TRUE(loaded.Load(s));
    // Bytes left over would mean that some class reads less than it stores.
    EXPECT_EQ(s.Remaining(), 0u);
    ASSERT_EQ(loaded.Count(), drawing.Count());
    for (int i = 0; i < drawing.Count(); ++i) {
        const TGeoObject& back = *loaded.At(i);
        const TGeoObject& original = *drawing.At(i);
        EXPECT_EQ(typeid(back), typeid(original)) << i;
        EXPECT_EQ(Bytes(back), Bytes(original)) << i << " kind " << original.kind;
    }
    EXPECT_TRUE(loaded.CheckRelations());

    // The term circle is still registered with its measure: a drag of A reaches it.
    auto* lk = dynamic_cast<TTermCircle*>(loaded.ObjectByNumber(tk->Number()));
    ASSERT_NE(lk, nullptr);
    // Typed as D(A;B) / 2, the term shows its points in the other order here.
    EXPECT_EQ(lk->Term()->Text(), "d(B;A) / 2");
    loaded.dragX = 200;
    loaded.dragY = 300;
    loaded.DragUpdate(a->Number());
    // A now lies at (200, 300) and B at (420, 300), so the distance is 220 and half of it 110.
    EXPECT_NEAR(lk->radius, 110, 1e-9);
}

TEST_F(ConstructionStreams, RecordsBuiltFromTheLayoutLoad) {
    const double cm = ctx.pixelsPerCm;
    TRecordBytes r;
    // The four objects carry the numbers 1 to 4, so the next one is 5.
    r.I16(5).I16(2).I16(1).I16(1).I16(2).I16(1);  // nextNumber and the name counters
    r.I16(4).I16(10).I16(5);                      // four objects
    // The list 3, 2, 4 names the objects that hang on A: label, term circle and locus line. It has
    // to match the parent numbers in their records, or the closing CheckRelations fails.
    r.I16(153).Base(1, 10, "A", 0x3200, 0, 0, 0).Numbers({3, 2, 4}, 5, 5);
    r.Real(0).Real(300).Real(200).Numbers({}, 0, 3);
    // The term circle "x + 1.5": centre A, the circle record, then the term with its tree.
    r.I16(186).Base(2, 43, "k1", 0x3200, 1, 0, 0).Numbers({}, 5, 5).Real(0);
    r.Real(300).Real(200).Real(0).Real(0).Real(1);
    r.I16(140).TermText(3, "x + 1.5");
    // The tree is written node first, then left and right child, with 0 for a missing child: node
    // 2 is the sum, node 1 is x, and node 0 holds the constant 1.5.
    r.Node(2, 0).Node(1, 0).I16(0).I16(0).Node(0, 1.5).I16(0).I16(0);
    // The point label with its place, offsets and an empty frame.
    r.I16(172).Base(3, 72, "", 0x3200, 1, 0, 0).Numbers({}, 5, 5).Real(0);
    r.Real(315).Real(210).Real(15).Real(10).I16(0).I16(0).I16(0).I16(0);
    // A detached locus line of A with two positions.
    r.I16(170).Base(4, 61, "", 0x3200, 0, 0, 1).Numbers({}, 5, 5).Real(10000);
    // The two positions are (300, 200) and (310, 200), each preceded by its type number 169.
    r.I16(50).I16(2).I16(25).I16(25).I16(169).Real(300).Real(200).I16(169).Real(310).Real(200);

    TMemoryStream s(r.data);
    TDrawing loaded(ctx);
    ASSERT_TRUE(loaded.Load(s));
    EXPECT_EQ(s.Remaining(), 0u);
    ASSERT_EQ(loaded.Count(), 4);
    auto* k = dynamic_cast<TTermCircle*>(loaded.ObjectByNumber(2));
    auto* label = dynamic_cast<TNameLabel*>(loaded.ObjectByNumber(3));
    auto* locus = dynamic_cast<TLocusLine*>(loaded.ObjectByNumber(4));
    ASSERT_TRUE(k && label && locus);
    ASSERT_NE(k->Term(), nullptr);
    EXPECT_EQ(k->Term()->Status(), tsValid);
    EXPECT_EQ(k->Term()->Text(), "x + 1.5");
    // Written again, the records are the same bytes.
    TMemoryStream out;
    // Stored before Recompute, because that call sets a radius that would alter the bytes.
    loaded.Store(out);
    EXPECT_EQ(out.Data(), r.data);
    k->Recompute();
    // With x = 1 the term gives 1 + 1.5 = 2.5 centimetres, which are then turned into pixels.
    EXPECT_NEAR(k->radius, 2.5 * cm, 1e-9) << "x is 1 in a radius term";
    EXPECT_EQ(label->kind, kPointLabel);
    EXPECT_DOUBLE_EQ(label->offA, 15);
    EXPECT_EQ(locus->Points().Size(), 2u);
    EXPECT_EQ(locus->Points().Limit(), 25);
    EXPECT_EQ(locus->Describe(), "Eine Ortslinie des Punktes A");
    EXPECT_TRUE(loaded.CheckRelations());
}

TEST_F(ConstructionStreams, DamagedRecordsFail) {
    TRecordBytes r;
    r.I16(3).I16(2).I16(1).I16(1).I16(2).I16(1).I16(1).I16(10).I16(5);
    // A locus line whose list holds an object number instead of a position.
    r.I16(170).Base(1, 61, "", 0x3200, 0, 0, 0).Numbers({}, 5, 5).Real(10000);
    r.Numbers({7}, 5, 5);
    TMemoryStream s(r.data);
    TDrawing loaded(ctx);
    EXPECT_FALSE(loaded.Load(s));
    // The step of 7 is odd, so the cuts fall on even and odd offsets and also split numbers in the
    // middle; the first cut is an empty stream. Each pass takes a new drawing, so nothing left by
    // a failed load can affect the next.
    for (std::size_t cut = 0; cut < r.data.size(); cut += 7) {
        std::vector<std::uint8_t> part(r.data.begin(), r.data.begin() + cut);
        TMemoryStream t(part);
        TDrawing d(ctx);
        EXPECT_FALSE(d.Load(t)) << cut;
    }
}

}  // namespace

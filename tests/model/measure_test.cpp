/*
 * Checks the displays that measure a distance or an angle and show it as text. A distance measure
 * finds its two end points from the categories of its parents, and its value is the pixel length
 * between them. Drawing adds a frame, a dimension line if no shown segment takes its place, and a
 * leader when the text is moved away. The tests read these from the recorded device calls.
 * Visibility and text offsets are followed through later changes to the parents.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/angle.h"
#include "model/angle_measure.h"
#include "model/distance_measure.h"
#include "model/fixed_circle.h"
#include "model/kinds.h"
#include "model/line.h"
#include "text_metrics.h"

namespace {

struct Measures : TTextFixture, ::testing::Test {
    // Inside these tests the name hides the free function Distance of the geometry header, so a
    // call here adds a new measure to the drawing.
    TDistanceMeasure* Distance(const TGeoObject* a, const TGeoObject* b, bool visible = true) {
        return Make<TDistanceMeasure>(a->Number(), b->Number(), visible);
    }
    TFixedCircle* Circle(TBasePoint* centre, double cm) {
        return Make<TFixedCircle>(centre->Number(), cm * ctx.pixelsPerCm, true);
    }
    // The segments drawn by MoveTo/LineTo pairs since the calls were cleared, each from its
    // left end, in drawing order.
    std::vector<std::vector<int>> Lines() const {
        std::vector<std::vector<int>> out;
        // Writing i + 1 < size() keeps the loop from running on an empty list, where size() - 1
        // would wrap around. A LineTo that follows another LineTo is not collected.
        for (std::size_t i = 0; i + 1 < dc.calls.size(); ++i) {
            if (dc.calls[i].op == "MoveTo" && dc.calls[i + 1].op == "LineTo") {
                std::vector<int> l{dc.calls[i].args[0], dc.calls[i].args[1],
                                   dc.calls[i + 1].args[0], dc.calls[i + 1].args[1]};
                // Only segments running to the left are turned round. A vertical one keeps its
                // drawn direction, which the leader test relies on to know where the line starts.
                if (l[2] < l[0]) {
                    l = {l[2], l[3], l[0], l[1]};
                }
                out.push_back(l);
            }
        }
        return out;
    }
};

TEST_F(Measures, DistancesForEveryPairOfCategories) {
    const double cm = ctx.pixelsPerCm;
    TBasePoint* p = Point(300, 300);
    TBasePoint* q = Point(300, 300 + 2 * cm);
    TBasePoint* h1 = Point(100, 100);
    TBasePoint* h2 = Point(500, 100);
    TBasePoint* h3 = Point(100, 100 + 4 * cm);
    TBasePoint* h4 = Point(500, 100 + 4 * cm);
    TBasePoint* v1 = Point(200, 100);
    TBasePoint* v2 = Point(200, 500);
    TLine* upper = Make<TLine>(h1->Number(), h2->Number(), true);
    TLine* lower = Make<TLine>(h3->Number(), h4->Number(), true);
    TLine* vertical = Make<TLine>(v1->Number(), v2->Number(), true);
    TBasePoint* c1 = Point(600, 300);
    // The centres are 6 cm apart. Radii 3 and 1 leave a gap of 2, radii 3 and 4 overlap and give
    // no distance, and radii 5 and 1 just touch, which is a defined distance of 0.
    TBasePoint* c2 = Point(600, 300 + 6 * cm);
    TFixedCircle* k3 = Circle(c1, 3);
    TFixedCircle* k5 = Circle(c1, 5);
    TFixedCircle* k1 = Circle(c2, 1);
    TFixedCircle* crossing = Circle(c2, 4);
    struct Case {
        const TGeoObject* a;
        const TGeoObject* b;
        bool defined;
        double cmValue;
    } cases[] = {
        {p, q, true, 2},
        {q, upper, true, (300 + 2 * cm - 100) / cm},
        {p, k3, true, 300 / cm - 3},
        {c1, k3, true, 3},  // the centre itself: measured to the rightmost point
        {upper, lower, true, 4},
        {upper, vertical, false, 0},
        {upper, k3, true, (200 - 3 * cm) / cm},
        {lower, k5, false, 0},  // the line cuts the circle
        {k3, k5, true, 2},      // concentric
        {k3, k1, true, 2},      // apart
        {k3, crossing, false, 0},
        {k1, k5, true, 0},  // inside, touching from within
    };
    for (const auto& c : cases) {
        TDistanceMeasure* d = Distance(c.a, c.b);
        EXPECT_EQ(d->IsDefined(), c.defined) << c.a->NameText() << " " << c.b->NameText();
        if (c.defined) {
            EXPECT_NEAR(d->value / cm, c.cmValue, 1e-9)
                << c.a->NameText() << " " << c.b->NameText();
        }
    }
    // Concentric circles have no line of centres to measure along, so a fixed direction to the
    // right is used and both end points lie on that side.
    TDistanceMeasure* concentric = Distance(k3, k5);
    EXPECT_NEAR(concentric->e1y, concentric->e2y, 1e-9) << "direction (1, 0)";
    EXPECT_GT(std::min(concentric->e1x, concentric->e2x), c1->x) << "both right of the centre";
}

TEST_F(Measures, LowerKindBecomesParentOneAndNamesFollowTheParents) {
    TBasePoint* a = Point(300, 300);
    a->SetName("A");
    TBasePoint* b = Point(400, 300);
    b->SetName("B");
    TFixedCircle* k = Circle(b, 1);
    k->SetName("k");
    TDistanceMeasure* pointCircle = Distance(k, a);
    // The circle was passed first, yet the point becomes the first parent, so the name does not
    // depend on the order of picking for different kinds.
    EXPECT_EQ(pointCircle->parents[0], a->Number());
    EXPECT_EQ(pointCircle->cat1, 29);
    EXPECT_EQ(pointCircle->cat2, 49);
    EXPECT_EQ(pointCircle->MakeName(), "d(A;k)");
    EXPECT_EQ(Distance(a, b)->name, "d(B;A)") << "on equal kinds the second comes first";
    EXPECT_EQ(pointCircle->Describe(), "Maß-Anzeige für den Abstand von  A  und  k");
}

TEST_F(Measures, OwnLineOnlyWithoutAShownSegment) {
    TBasePoint* a = Point(300, 300);
    TBasePoint* b = Point(500, 300);
    TDistanceMeasure* d = Distance(a, b);
    EXPECT_TRUE(d->flags & OF_OWN_LINE);
    // The existing measure is not touched here; adding the segment has to reach it through the two
    // points they share.
    TSegment* s = Make<TSegment>(a->Number(), b->Number(), true);
    EXPECT_FALSE(d->flags & OF_OWN_LINE);
    s->SetVisible(false);
    EXPECT_TRUE(d->flags & OF_OWN_LINE);
    s->SetVisible(true);
    EXPECT_FALSE(d->flags & OF_OWN_LINE);
    // Withdrawing counts like hiding for the measure, and reactivating like showing, so it is
    // never left without a line.
    drawing.WithdrawWithDependants(s->Number());
    EXPECT_TRUE(d->flags & OF_OWN_LINE);
    drawing.Reactivate(s->Number());
    EXPECT_FALSE(d->flags & OF_OWN_LINE);
    EXPECT_FALSE(Distance(a, b)->flags & OF_OWN_LINE) << "made beside a shown segment";
    TBasePoint* c = Point(300, 400);
    Make<TSegment>(a->Number(), c->Number(), false);
    EXPECT_TRUE(Distance(a, c)->flags & OF_OWN_LINE) << "the segment is hidden";
}

TEST_F(Measures, DimensionLineIsInterruptedAtTheTextFrame) {
    TBasePoint* a = Point(300, 300);
    TBasePoint* b = Point(500, 300);
    TDistanceMeasure* d = Distance(a, b);
    // The frame coordinates below depend on the width of this text, so a different value would
    // make them meaningless.
    ASSERT_EQ(d->ValueText(), "5.29 cm ");
    dc.calls.clear();
    d->Draw();
    // "5.29 cm " is 64 × 16, centred on (400, 300), and 2 more on every side.
    EXPECT_EQ(d->textFrame, (TRect{366, 290, 434, 310}));
    const auto frames = dc.Only("Rectangle");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].args, (std::vector<int>{366, 290, 434, 310}));
    // The frame is an outline without filling, so the dimension line has to be left out beneath
    // the text and is drawn in two pieces.
    EXPECT_EQ(frames[0].brush.style, BS_NULL);
    auto lines = Lines();
    // The order in which the two pieces are drawn is not part of the expectation.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::vector<int>>{{300, 300, 366, 300}, {434, 300, 500, 300}}));
    EXPECT_EQ(d->DistanceTo(366, 290), 0);
    // The right edge is excluded from the frame, and the dimension line itself is not picked.
    EXPECT_EQ(d->DistanceTo(434, 300), 10000);

    // Beside a shown segment the text sits on the segment and draws no line.
    Make<TSegment>(a->Number(), b->Number(), true);
    dc.calls.clear();
    d->Draw();
    EXPECT_TRUE(Lines().empty());
}

TEST_F(Measures, TextMovedOffTheLineGetsALeader) {
    TBasePoint* a = Point(300, 300);
    TBasePoint* b = Point(500, 300);
    Make<TSegment>(a->Number(), b->Number(), true);
    TDistanceMeasure* d = Distance(a, b);
    drawing.dragX = 400;
    drawing.dragY = 300;
    // The grip is the standard place of the text, so the move to y = 240 becomes an offset of
    // exactly -60.
    d->StartDrag();
    drawing.dragX = 400;
    drawing.dragY = 240;
    d->Recompute();
    d->EndDrag();
    EXPECT_EQ(d->textY, -60);
    dc.calls.clear();
    d->Draw();
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    // From the middle of the dimension line up to within 7 pixels below the frame.
    EXPECT_EQ(lines[0][0], 400);
    EXPECT_EQ(lines[0][1], 300);
    EXPECT_EQ(lines[0][2], 400);
    // The text centre is at y = 240 and the frame ends at 240 + 8 + 2 = 250, so the leader must
    // stop between 250 and 257.
    EXPECT_GE(lines[0][3], d->textFrame.bottom);
    EXPECT_LE(lines[0][3], d->textFrame.bottom + 7);
}

TEST_F(Measures, AngleMeasureShowsDegreesAndShowsItsAngle) {
    settings.angleOrientation = false;
    TBasePoint* a = Point(500, 300);
    TBasePoint* v = Point(400, 300);
    TBasePoint* c = Point(400, 200);
    TAngle* w = Make<TAngle>(a->Number(), v->Number(), c->Number(), false);
    TAngleMeasure* m = Make<TAngleMeasure>(w->Number(), false);
    EXPECT_NEAR(m->value, std::numbers::pi / 2, 1e-12);
    EXPECT_EQ(m->ValueText(), "90.0 ° ");
    // The standard place lies in the middle of the sweep at 0.66 of the arc radius.
    EXPECT_NEAR(m->posX, 400 + 0.66 * 30 * std::cos(std::numbers::pi / 4), 1e-9);
    EXPECT_NEAR(m->posY, 300 - 0.66 * 30 * std::sin(std::numbers::pi / 4), 1e-9);
    // Showing the measure brings up its hidden angle, and hiding the angle takes the measure with
    // it.
    m->SetVisible(true);
    EXPECT_TRUE(w->flags & OF_VISIBLE);
    w->SetVisible(false);
    EXPECT_FALSE(m->flags & OF_VISIBLE);
}

TEST_F(Measures, TextOffsetsBeyondTheDeviceRangeTakeTheMeasureOutOfRange) {
    TBasePoint* a = Point(300, 300);
    TBasePoint* b = Point(500, 300);
    TBasePoint* c = Point(300, 200);
    TDistanceMeasure* d = Distance(a, b);
    TAngle* w = Make<TAngle>(b->Number(), a->Number(), c->Number(), true);
    TAngleMeasure* m = Make<TAngleMeasure>(w->Number(), true);
    // The text starts at a few hundred pixels, so -33500 still ends below -32767 after that is
    // added. The value 1e300 would become infinite if squared.
    const double offsets[] = {3e9, -3e9, 1e300, 40000, -33500};
    for (TMeasureDisplay* measure :
         {static_cast<TMeasureDisplay*>(d), static_cast<TMeasureDisplay*>(m)}) {
        for (double offset : offsets) {
            // One axis is moved at a time, so a coordinate that is still in range cannot hide the
            // other one.
            for (bool alongX : {true, false}) {
                measure->textX = alongX ? offset : 0;
                measure->textY = alongX ? 0 : offset;
                // After the first round this also has to clear the flag that the previous round
                // set by hand.
                measure->Recompute();
                EXPECT_FALSE(measure->flags & OF_IN_RANGE) << offset;
                // Drawn anyway, as a loaded flag word may ask for: it draws nothing.
                measure->flags |= OF_IN_RANGE;
                dc.calls.clear();
                measure->Draw();
                EXPECT_TRUE(dc.calls.empty()) << offset;
            }
        }
        measure->textX = 0;
        measure->textY = 0;
        measure->Recompute();
        EXPECT_TRUE(measure->flags & OF_IN_RANGE);
    }
}

}  // namespace

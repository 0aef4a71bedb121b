/*
 * Checks terms that refer to objects of a drawing, and the circles and lines whose size or angle
 * such a term gives. Parsing a term through TDrawingTerms creates or brings back the hidden
 * measures it needs; the term object then becomes a child of those measures, so a drag travels
 * from point to measure to circle or line. Further tests cover invalid values, zooming and
 * rescaling, the search for an equivalent object, and the descriptions. Terms address points by
 * name, which is why the fixture names its three points A, B and C.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "model/angle.h"
#include "model/angle_measure.h"
#include "model/distance_measure.h"
#include "model/drawing_terms.h"
#include "model/geometry.h"
#include "model/kinds.h"
#include "model/term_angle_line.h"
#include "model/term_circle.h"
#include "model_fixture.h"

namespace {

struct TermObjects : TModelFixture, ::testing::Test {
    TBasePoint* a;
    TBasePoint* b;
    TBasePoint* c;
    // The points form a right angle at B with arms of 100 px, A to the left and C above.
    TermObjects() {
        a = Point(300, 300);
        a->SetName("A");
        b = Point(400, 300);
        b->SetName("B");
        c = Point(400, 200);
        c->SetName("C");
    }
    // Goes through the whole collection, so withdrawn objects behind the active end count too.
    int CountKind(int k) const {
        int n = 0;
        for (int i = 0; i < drawing.Count(); ++i) {
            n += drawing.At(i)->kind == k;
        }
        return n;
    }
    // Returns the first match in collection order, or null when there is none.
    TGeoObject* FirstOfKind(int k) const {
        for (int i = 0; i < drawing.Count(); ++i) {
            if (drawing.At(i)->kind == k) {
                return drawing.At(i);
            }
        }
        return nullptr;
    }
};

TEST_F(TermObjects, MeasureFunctionsCreateHiddenMeasuresOnceAndReadThem) {
    TDrawingTerms view(drawing);
    // Taken before parsing, because creating measures moves the active end.
    const int end = drawing.activeEnd;
    // The distance is asked for in both orders and the angle twice, yet one distance measure, one
    // angle and one angle measure must result.
    for (const char* text : {"D(A;B)", "D(B;A)", "W(A;B;C)", "W(A;B;C) + D(A;B)"}) {
        TTerm term;
        term.Parse(view, text);
        ASSERT_EQ(term.Status(), tsValid) << text;
    }
    EXPECT_EQ(CountKind(kDistanceMeasure), 1);
    EXPECT_EQ(CountKind(kAngle), 1);
    EXPECT_EQ(CountKind(kAngleMeasure), 1);
    const TGeoObject* measure = FirstOfKind(kDistanceMeasure);
    EXPECT_FALSE(measure->flags & OF_VISIBLE);
    EXPECT_EQ(drawing.IndexOf(*measure), end + 1) << "inserted at the end of the active part";

    TTerm term;
    term.Parse(view, "W(A;B;C) + D(A;B)");
    double value = 0;
    // Turning counter-clockwise from left to up passes down and right, so W is 270. D is 100 px
    // converted to centimetres.
    term.Evaluate(view, 1, value);
    EXPECT_EQ(term.Status(), tsValid);
    // Counter-clockwise on the screen from the arm through A to the arm through C.
    EXPECT_NEAR(value, 270 + 100 / ctx.pixelsPerCm, 1e-9);
}

TEST_F(TermObjects, WithdrawnMeasureIsBroughtBackAndWithdrawnNamesAreUnknown) {
    TDrawingTerms view(drawing);
    TTerm term;
    term.Parse(view, "D(A;B)");
    TGeoObject* measure = FirstOfKind(kDistanceMeasure);
    // Withdrawing moves the measure behind the active end but keeps it in the collection, where
    // the next parse can find it.
    drawing.WithdrawWithDependants(measure->Number());
    ASSERT_GT(drawing.IndexOf(*measure), drawing.activeEnd);
    term.Parse(view, "D(A;B)");
    EXPECT_EQ(term.Status(), tsValid);
    EXPECT_LE(drawing.IndexOf(*measure), drawing.activeEnd);
    EXPECT_EQ(CountKind(kDistanceMeasure), 1);

    // A withdrawn point cannot be addressed by name, so the term fails to parse instead of
    // bringing C back.
    drawing.WithdrawWithDependants(c->Number());
    term.Parse(view, "D(A;C)");
    EXPECT_EQ(term.Status(), tsSyntaxError);
    EXPECT_EQ(term.ErrorText(), "Unbekanntes Objekt !");
}

TEST_F(TermObjects, TermCircleFollowsTheMeasureItReads) {
    TTermCircle* k = Make<TTermCircle>(c->Number(), std::string("D(A;B)"), true);
    ASSERT_TRUE(k->IsDefined());
    EXPECT_NEAR(k->radius, 100, 1e-9);
    // The text is written anew from the parsed term and need not match what was typed: the
    // function letter and the order of the points differ.
    EXPECT_EQ(k->Term()->Text(), "d(B;A)");
    TGeoObject* measure = FirstOfKind(kDistanceMeasure);
    EXPECT_TRUE(measure->children.Contains(k->Number()));
    EXPECT_FALSE(a->children.Contains(k->Number()));

    // A moves to 150 px from B, so the radius grows from 100 to 150.
    Drag(a, 250, 300);
    EXPECT_NEAR(k->radius, 150, 1e-9) << "A is no parent, but the measure passes the drag on";

    drawing.DeleteWithDependants(measure->Number());
    EXPECT_EQ(CountKind(kTermCircle), 0) << "the circle goes with the measure it reads";
}

TEST_F(TermObjects, TermCircleWaitsForItsMeasures) {
    // The centre is dragged and is also measured: the circle may only be updated after the
    // measure, although it is reached first through its centre.
    TTermCircle* k = Make<TTermCircle>(a->Number(), std::string("D(A;B)"), true);
    Drag(a, 200, 300);
    // Updated before its measure, the circle would still show the old distance of 100.
    EXPECT_NEAR(k->radius, 200, 1e-9);
    EXPECT_NEAR(k->ax, 200, 1e-9);
}

TEST_F(TermObjects, TermCircleRadiusRules) {
    struct Case {
        const char* text;
        bool defined;
        double radiusCm;
    } cases[] = {
        {"3", true, 3}, {"0", false, 0}, {"-2", false, 0}, {"x+1", true, 2}, {"1/0", false, 0}};
    // A radius must be greater than zero, so 0, -2 and a failed division leave the circle
    // undefined. x counts as 1 here, which makes x+1 equal to 2.
    for (const auto& tc : cases) {
        TTermCircle* k = Make<TTermCircle>(a->Number(), std::string(tc.text), true);
        EXPECT_EQ(k->IsDefined(), tc.defined) << tc.text;
        if (tc.defined) {
            EXPECT_NEAR(k->radius, tc.radiusCm * ctx.pixelsPerCm, 1e-9) << tc.text;
        }
    }
}

TEST_F(TermObjects, ZoomScalesAConstantTermAndRescaleDoesNot) {
    TTermCircle* k = Make<TTermCircle>(a->Number(), std::string("2"), true);
    drawing.ZoomAbout(400, 300, 1.5);
    // Zooming by 1.5 rewrites the constant itself, from 2 to 3, so that term and radius still
    // agree.
    EXPECT_EQ(k->Term()->Text(), "3");
    EXPECT_NEAR(k->radius, 3 * ctx.pixelsPerCm, 1e-9);
    drawing.RescaleAll(0, 0, 2);
    EXPECT_EQ(k->Term()->Text(), "3");
    EXPECT_NEAR(k->radius, 6 * ctx.pixelsPerCm, 1e-9) << "the stored radius scales";

    TTermCircle* measured = Make<TTermCircle>(a->Number(), std::string("D(A;B)"), true);
    const std::string text = measured->Term()->Text();
    drawing.ZoomAbout(400, 300, 2);
    // A term that reads a measure keeps its text when zoomed.
    EXPECT_EQ(measured->Term()->Text(), text);
}

TEST_F(TermObjects, TermLineTurnsCounterClockwise) {
    // Q = B, P = A: the direction Q→P points left; 90° counter-clockwise on the screen from
    // it points down.
    TTermAngleLine* l = Make<TTermAngleLine>(a->Number(), b->Number(), std::string("90"), true);
    ASSERT_TRUE(l->IsDefined());
    // A line straight down from B = (400, 300) passes through (400, 500).
    EXPECT_LT(DistanceToLine(l->A(), l->B(), {400, 500}), 1e-6);
    // Down on the screen is -π/2, so the stored angle counts with y upwards, against the window's
    // y.
    EXPECT_NEAR(l->angle, -std::numbers::pi / 2, 1e-12);
    // A term without a value still gives an object, but an undefined one.
    EXPECT_FALSE(
        Make<TTermAngleLine>(a->Number(), b->Number(), std::string("SQRT(-1)"), true)->IsDefined());
}

TEST_F(TermObjects, EquivalentTermObjectsAreFound) {
    TTermCircle* k = Make<TTermCircle>(c->Number(), std::string("2*D(A;B)"), true);
    std::int16_t n = 0;
    // Spaces and the case of the function letter do not matter in the comparison; another measured
    // point or another centre does, as the next two checks show.
    EXPECT_TRUE(drawing.FindEquivalent(kTermCircle, c->Number(), 0, 0, 0, "2 * d(A;B)", n));
    EXPECT_EQ(n, k->Number());
    EXPECT_FALSE(drawing.FindEquivalent(kTermCircle, c->Number(), 0, 0, 0, "2 * d(A;C)", n));
    EXPECT_FALSE(drawing.FindEquivalent(kTermCircle, a->Number(), 0, 0, 0, "2*D(A;B)", n));
    Make<TTermCircle>(a->Number(), std::string("[2]"), true);
    // Square and round brackets count as the same.
    EXPECT_TRUE(drawing.FindEquivalent(kTermCircle, a->Number(), 0, 0, 0, "(2)", n));
}

TEST_F(TermObjects, DescriptionsShowTheTermText) {
    TTermCircle* k = Make<TTermCircle>(c->Number(), std::string("(1+2)*sin(30)"), true);
    // The description shows the term in its rewritten form, with spaces and capitals, and does not
    // work it out: ( 1 + 2 ) stays as it is.
    EXPECT_EQ(k->Describe(), k->NameText() +
                                 "  ist ein Kreis mit Mittelpunkt C und Radius = ( 1 + 2 ) * SIN ( "
                                 "30 ) (cm)");
    TTermAngleLine* l = Make<TTermAngleLine>(a->Number(), b->Number(), std::string("45"), true);
    // The second point passed, B, is the one the line goes through.
    EXPECT_EQ(l->Describe(), l->NameText() +
                                 "  ist eine Gerade durch B im Winkel  w = 45 (°)  zur Geraden ( "
                                 "A ; B )");
}

}  // namespace

/*
 * Parses texts and evaluates them for a given x, checking values, error messages and the status
 * afterwards. Evaluation errors differ from syntax errors: the tree stays, the failing node counts
 * as 0, and the same term can be evaluated again. The measure tests first parse, which makes the
 * drawing create the measures, then set or spoil those measures, and evaluate last.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "fake_drawing.h"
#include "terms/term.h"

namespace {

struct TValueCase {
    const char* text;
    double value;
};

// The odd starting value of result would show up if Evaluate left it unwritten. The status is
// checked twice, to tell a parse failure from an evaluation failure.
double ValueOf(TFakeDrawing& drawing, const char* text, double x = 1) {
    TTerm term;
    term.Parse(drawing, text);
    EXPECT_EQ(term.Status(), tsValid) << text << ": " << term.ErrorText();
    double result = -12345;
    term.Evaluate(drawing, x, result);
    EXPECT_EQ(term.Status(), tsValid) << text << ": " << term.ErrorText();
    return result;
}

TEST(TermEvaluate, Values) {
    // Powers group from the left, so 2^3^2 is 8^2 = 64, and a leading sign applies after the
    // power, so -2^2 is -4. SIN, COS and TAN take degrees, while the arc functions return radians.
    // INT cuts toward zero and FRAC keeps the sign: -2.7 splits into -2 and -0.7.
    const TValueCase cases[] = {
        {"2 + 3 * 4", 14},
        {"(2 + 3) * 4", 20},
        {"8 - 2 - 1", 5},
        {"8 / 2 / 2", 2},
        {"-2^2", -4},
        {"2^-1", 0.5},
        {"2^3^2", 64},
        {"2^10", 1024},
        {"2^-2", 0.25},
        {"2^0.5", std::numbers::sqrt2},
        {"(-2)^3", -8},
        {"1 2 + 3", 15},
        {"SIN(30)", 0.5},
        {"COS(60)", 0.5},
        {"TAN(45)", 1},
        {"SQRT(9)", 3},
        {"LN(E)", 1},
        {"EXP(1)", std::numbers::e},
        {"LOG(100)", 2},
        {"ARCTAN(1)", std::numbers::pi / 4},
        {"ARCSIN(0.5)", 0.5235987755982989},
        {"ARCSIN(1)", std::numbers::pi / 2},
        {"ARCCOS(-1)", std::numbers::pi},
        {"ABS(-3)", 3},
        {"SQR(-3)", 9},
        {"INT(-2.7)", -2},
        {"FRAC(-2.7)", -0.7},
        {"NORMAL(0)", 0.3989422804014327},
        {"NORMAL(1)", 0.14676266317374},
        {"CS(2)", -2},
        {"x+1", 2},
        {"1/0.0000000002", 5e9},
    };
    TFakeDrawing drawing;
    for (const auto& c : cases) {
        // The tolerance grows with the value: for 5e9 it is 0.005, and below 1 it stays at 1e-12.
        EXPECT_NEAR(ValueOf(drawing, c.text), c.value, 1e-12 * std::max(1.0, std::fabs(c.value)))
            << c.text;
    }
    // Integer powers must be exact, which the tolerance above would not show.
    EXPECT_EQ(ValueOf(drawing, "2^10"), 1024);
    EXPECT_EQ(ValueOf(drawing, "x+1", 0), 1);
}

struct TEvalErrorCase {
    const char* text;
    const char* message;
};

TEST(TermEvaluate, ErrorsGiveZeroAndKeepTheLastMessage) {
    // The texts parse without error; the failure appears on evaluation. A divisor of 1e-11 already
    // counts as zero, while 2e-10 in the value table still divides.
    const TEvalErrorCase cases[] = {
        {"1/0", "Division durch Null !"},
        {"1/(2-2)", "Division durch Null !"},
        {"1/0.00000000001", "Division durch Null !"},
        {"TAN(90)", "Unzulässiges Argument !"},
        {"ARCSIN(2)", "Unzulässiges Argument !"},
        {"ARCCOS(-1.5)", "Unzulässiges Argument !"},
        {"SQRT(-1)", "Negativer Radikand !"},
        {"LN(0)", "Negatives LN-Argument !"},
        {"LOG(0)", "Negatives LOG-Argument !"},
        {"LOG(-1)", "Negatives LOG-Argument !"},
        {"(-8)^(1/3)", "Unzulässiges Argument !"},
        {"0^-1", "Unzulässiges Argument !"},
        // Values beyond the range of a double.
        {"EXP(1000)", "Unzulässiges Argument !"},
        {"10^400", "Unzulässiges Argument !"},
        {"1E300 * 1E300", "Unzulässiges Argument !"},
        // Evaluation goes on: the last error met wins.
        {"SQRT(-1) + LN(0)", "Negatives LN-Argument !"},
        // The divisor is evaluated first, so the dividend's error comes last.
        {"SQRT(-1) / (LN(0) + 1)", "Negativer Radikand !"},
    };
    TFakeDrawing drawing;
    for (const auto& c : cases) {
        TTerm term;
        term.Parse(drawing, c.text);
        ASSERT_EQ(term.Status(), tsValid) << c.text;
        double result = -1;
        term.Evaluate(drawing, 1, result);
        EXPECT_EQ(term.Status(), tsEvaluationError) << c.text;
        EXPECT_EQ(term.ErrorText(), c.message) << c.text;
        EXPECT_NE(term.Root(), nullptr) << "the tree stays";
    }
    // The failing node yields 0, the computation goes on around it.
    TTerm term;
    term.Parse(drawing, "5 + 1/0 + SQRT(-4)");
    double result = -1;
    term.Evaluate(drawing, 1, result);
    // Both failing parts count as 0, so 5 + 0 + 0 remains.
    EXPECT_EQ(result, 5);
}

TEST(TermEvaluate, StatusReturnsToValidAndEmptyTermsStayUntouched) {
    TFakeDrawing drawing;
    TTerm term;
    term.Parse(drawing, "1/x");
    double result = -1;
    term.Evaluate(drawing, 0, result);
    EXPECT_EQ(term.Status(), tsEvaluationError);
    // The same tree is evaluated again with x = 4; the earlier error must leave no trace in status
    // or text.
    term.Evaluate(drawing, 4, result);
    EXPECT_EQ(term.Status(), tsValid);
    EXPECT_EQ(term.ErrorText(), "");
    EXPECT_EQ(result, 0.25);

    // A failed parse leaves no tree. Evaluate then turns the syntax error into tsEmpty, clears the
    // message and does not write result, which keeps its 7.
    term.Parse(drawing, "1+");
    result = 7;
    term.Evaluate(drawing, 1, result);
    EXPECT_EQ(term.Status(), tsEmpty);
    EXPECT_EQ(term.ErrorText(), "");
    EXPECT_EQ(result, 7);
}

// Three points A, B, C; D and W create their measures here.
struct TMeasureScene {
    TMeasureScene() {
        drawing.AddPoint("A");
        drawing.AddPoint("B");
        drawing.AddPoint("C");
        drawing.pixelsPerCm = 40;
    }
    TTerm Parsed(const char* text) {
        TTerm term;
        term.Parse(drawing, text);
        EXPECT_EQ(term.Status(), tsValid) << text;
        return term;
    }
    // Goes back through the number because Named returns a const pointer. Call it after the text
    // that creates the measure is parsed, and do not keep the reference across another parse that
    // may insert objects.
    TFakeObject& Measure(const char* name) { return *drawing.Find(drawing.Named(name)->number); }

    TFakeDrawing drawing;
};

TEST(MeasureEvaluate, ReadsDistanceInCentimetresAndAngleInDegrees) {
    TMeasureScene scene;
    TTerm term = scene.Parsed("D(A;B) + W(A;B;C)");
    // 100 pixels at 40 per centimetre give 2.5, and pi/2 radians give 90 degrees.
    scene.Measure("d(A;B)").value = 100;
    scene.Measure("w(A;B;C)").value = std::numbers::pi / 2;
    double result = 0;
    term.Evaluate(scene.drawing, 1, result);
    EXPECT_EQ(term.Status(), tsValid);
    EXPECT_NEAR(result, 2.5 + 90, 1e-12);
}

TEST(MeasureEvaluate, MissingOrUndefinedMeasuresFail) {
    struct TCase {
        const char* what;
        void (*spoil)(TFakeObject&);
    };
    // Each entry breaks one condition for reading a measure, and changes the object in place, so
    // its number in the term still finds it.
    const TCase spoilers[] = {
        {"undefined", [](TFakeObject& o) { o.defined = false; }},
        {"withdrawn", [](TFakeObject& o) { o.active = false; }},
        {"another kind", [](TFakeObject& o) { o.kind = 10; }},
    };
    for (const auto& s : spoilers) {
        TMeasureScene scene;
        // Both terms are parsed before the spoiling; parsing later would bring a withdrawn measure
        // back or create a new one.
        TTerm d = scene.Parsed("D(A;B)");
        TTerm w = scene.Parsed("W(A;B;C)");
        s.spoil(scene.Measure("d(A;B)"));
        s.spoil(scene.Measure("w(A;B;C)"));
        double result = -1;
        d.Evaluate(scene.drawing, 1, result);
        EXPECT_EQ(d.Status(), tsEvaluationError) << s.what;
        EXPECT_EQ(d.ErrorText(), "Abstand nicht gefunden !") << s.what;
        EXPECT_EQ(result, 0);
        w.Evaluate(scene.drawing, 1, result);
        EXPECT_EQ(w.Status(), tsEvaluationError) << s.what;
        EXPECT_EQ(w.ErrorText(), "Winkelweite nicht gefunden !") << s.what;
    }
}

}  // namespace

/*
 * Checks printing a parsed term back to text, comparing two trees, copying a term and scaling a
 * constant. The printing tests parse a text against a fake drawing, call Regenerate and read
 * Text() back. Regenerate works on the drawing as it is at that moment, so the measure tests
 * rename, remove or undefine objects between Parse and Regenerate. The drawing is shared state:
 * parsing a distance or angle call adds a measure object to it, and a later parse of the same call
 * finds that object again.
 */
#include <gtest/gtest.h>

#include <string>

#include "fake_drawing.h"
#include "terms/term.h"

namespace {

struct TPrintCase {
    const char* text;
    const char* printed;
};

TEST(TermPrint, RegeneratesTheText) {
    const TPrintCase cases[] = {
        {"(1+2)*sin(30)", "( 1 + 2 ) * SIN ( 30 )"},
        {"PI", "3.142"},
        {"-x", "- x"},
        {"2.5", "2.5"},
        {"3", "3"},
        {"0.0004", "0"},
        {"100", "100"},
        {"[1+2]/{3}", "[ 1 + 2 ] / { 3 }"},
        // Functions always print with parentheses.
        {"Sin [30]", "SIN ( 30 )"},
        {"cos{x}^2-tan(1)", "COS ( x ) ^ 2 - TAN ( 1 )"},
        {"sqrt(ln(exp(log(1))))", "SQRT ( LN ( EXP ( LOG ( 1 ) ) ) )"},
        {"arctan(abs(sqr(int(frac(normal(1))))))",
         "ARCTAN ( ABS ( SQR ( INT ( FRAC ( NORMAL ( 1 ) ) ) ) ) )"},
        {"arcsin(0)+arccos(0)", "ARCSIN ( 0 ) + ARCCOS ( 0 )"},
        // CS prints like a unary minus; no brackets are added around operands.
        {"cs(2)", "- 2"},
        {"-(2^2)", "- ( 2 ^ 2 )"},
        {"2-(3-4)", "2 - ( 3 - 4 )"},
        {"2*-3", "2 * - 3"},
    };
    TFakeDrawing drawing;
    for (const auto& row : cases) {
        TTerm term;
        term.Parse(drawing, row.text);
        ASSERT_EQ(term.Status(), tsValid) << row.text;
        term.Regenerate(drawing);
        EXPECT_EQ(term.Text(), row.printed) << row.text;
        // The printed form parses back to an equal tree.
        TTerm again;
        again.Parse(drawing, term.Text());
        EXPECT_EQ(again.Status(), tsValid) << row.printed;
        // These two lose digits in print: PI comes out as 3.142 and 0.0004 as 0, so the reparsed
        // constants differ from the first tree and just the status can be compared.
        if (std::string(row.text) != "PI" && std::string(row.text) != "0.0004") {
            EXPECT_TRUE(TTerm::Equal(term.Root(), again.Root())) << row.printed;
        }
    }
}

TEST(TermPrint, OnlyValidTermsRegenerate) {
    TFakeDrawing drawing;
    TTerm term;
    // The parser accepts 1/0. The division fails in Evaluate, which moves the status away from
    // tsValid.
    term.Parse(drawing, "1/0");
    double result;
    term.Evaluate(drawing, 1, result);
    ASSERT_EQ(term.Status(), tsEvaluationError);
    // A printed tree would read "1 / 0" with spaces, so the unchanged text shows that nothing was
    // printed. The error message has to survive the call as well.
    term.Regenerate(drawing);
    EXPECT_EQ(term.Text(), "1/0");
    EXPECT_EQ(term.ErrorText(), "Division durch Null !");
}

class MeasurePrint : public ::testing::Test {
  protected:
    MeasurePrint() {
        a = drawing.AddPoint("A");
        b = drawing.AddPoint("B");
        c = drawing.AddPoint("C");
    }
    TTerm Regenerated(const char* text) {
        TTerm term;
        term.Parse(drawing, text);
        EXPECT_EQ(term.Status(), tsValid) << text;
        term.Regenerate(drawing);
        return term;
    }
    // The object must exist, because both lookups are dereferenced without a null test. For a
    // measure that means a term naming it has been parsed first.
    TFakeObject& Named(const char* name) { return *drawing.Find(drawing.Named(name)->number); }

    TFakeDrawing drawing;
    std::int16_t a, b, c;
};

TEST_F(MeasurePrint, ShowsTheMeasureName) {
    EXPECT_EQ(Regenerated("2*D(A;B) + w(A;B;C)").Text(), "2 * d(A;B) + w(A;B;C)");
    // A renamed point shows through the measure's current name.
    Named("d(A;B)").name = "d(P;B)";
    // The text still says A, yet the renamed measure is found, so an existing measure is
    // recognised by its points and not by its name.
    EXPECT_EQ(Regenerated("D(A;B)").Text(), "d(P;B)");
}

TEST_F(MeasurePrint, RebuildsTheCallWhenTheMeasureIsGone) {
    TTerm term;
    // The distance is written B;A on purpose: the rebuilt call must keep that order and not sort
    // the names.
    term.Parse(drawing, "D(B;A) * W(A;B;C)");
    // Both measures leave the drawing; the parent lists still name B, A and A, B, C.
    std::erase_if(drawing.objects, [](auto& o) { return o.kind == 81 || o.kind == 82; });
    Named("B").name = "Q";
    term.Regenerate(drawing);
    EXPECT_EQ(term.Text(), "d(Q;A) * w(A;Q;C)");
    // Objects that are gone too are left out.
    std::erase_if(drawing.objects, [](auto& o) { return o.name == "A"; });
    // A is second in the distance and first in the angle, so both positions are tried: the calls
    // shrink to d(Q) and w(Q;C) without a stray separator.
    term.Regenerate(drawing);
    EXPECT_EQ(term.Text(), "d(Q) * w(Q;C)");
}

TEST_F(MeasurePrint, AMeasureThatIsNoLongerReadableEmptiesTheText) {
    const char* texts[] = {"D(A;B)", "W(A;B;C)"};
    const char* messages[] = {"Abstand nicht gefunden !", "Winkelweite nicht gefunden !"};
    for (int i = 0; i < 2; ++i) {
        TTerm term;
        term.Parse(drawing, texts[i]);
        // The right child of a measure call holds the measure's number as a real. The object stays
        // in the drawing but is undefined, unlike a removed measure, whose call is rebuilt from
        // the names.
        drawing.Find(NodeNumber(term.Root()->right->value))->defined = false;
        term.Regenerate(drawing);
        EXPECT_EQ(term.Text(), "") << texts[i];
        EXPECT_EQ(term.ErrorText(), messages[i]);
    }
}

struct TEqualCase {
    const char* a;
    const char* b;
    bool equal;
};

// Bracket shape and letter case do not count, but a bracket node does: "[2]" equals "(2)", while
// "(2)" differs from "2". Operand and argument order count too, so "1+2" differs from "2+1" and
// D(A;B) from D(B;A).
TEST_F(MeasurePrint, StructuralEquality) {
    const TEqualCase cases[] = {
        {"[2]", "(2)", true},           {"2*D(A;B)", "2 * d(A;B)", true},
        {"sin[x]", "SIN(x)", true},     {"1+2", "1+2", true},
        {"1+2", "2+1", false},          {"(2)", "2", false},
        {"2", "2.0001", false},         {"D(A;B)", "D(B;A)", false},
        {"W(A;B;C)", "W(A;B;C)", true}, {"W(A;B;C)", "W(C;B;A)", false},
        {"D(A;B)", "W(A;B;C)", false},  {"x", "-x", false},
        {"sin(x)", "cos(x)", false},
    };
    for (const auto& row : cases) {
        TTerm ta;
        TTerm tb;
        ta.Parse(drawing, row.a);
        tb.Parse(drawing, row.b);
        EXPECT_EQ(TTerm::Equal(ta.Root(), tb.Root()), row.equal) << row.a << " vs " << row.b;
        // Swapping the arguments must not change the answer.
        EXPECT_EQ(TTerm::Equal(tb.Root(), ta.Root()), row.equal) << row.b << " vs " << row.a;
    }
    TTerm one;
    one.Parse(drawing, "1");
    EXPECT_TRUE(TTerm::Equal(nullptr, nullptr));
    EXPECT_FALSE(TTerm::Equal(one.Root(), nullptr));
}

TEST_F(MeasurePrint, MeasureCallsCompareByNamedObjectsNotByMeasureNumber) {
    TTerm first;
    first.Parse(drawing, "D(A;B)");
    auto copy = first.Copy();
    // As a macro leaves it: the measure number cleared.
    copy->Root()->right->value = 0;
    EXPECT_TRUE(TTerm::Equal(first.Root(), copy->Root()));
}

TEST(TermCopy, CopiesEverythingDeeply) {
    TFakeDrawing drawing;
    TTerm term;
    term.Parse(drawing, "2 + 3 ) ");
    auto failed = term.Copy();
    EXPECT_EQ(failed->Status(), tsSyntaxError);
    EXPECT_EQ(failed->ErrorText(), "Syntaxfehler !");
    // The unmatched bracket is the seventh character when counting from one.
    EXPECT_EQ(failed->ErrorPosition(), 7);
    EXPECT_EQ(failed->Text(), "2 + 3 ) ");

    // Parsing again into the same object replaces the failed status, so the next copy starts from
    // a valid term.
    term.Parse(drawing, "(1+x)*2");
    auto copy = term.Copy();
    EXPECT_EQ(copy->Status(), tsValid);
    EXPECT_EQ(copy->Text(), "(1+x)*2");
    EXPECT_TRUE(TTerm::Equal(copy->Root(), term.Root()));
    EXPECT_NE(copy->Root()->left.get(), term.Root()->left.get());
    // The constant 2 becomes 5 in the copy alone; a shared node would change the source term too.
    copy->Root()->right->value = 5;
    EXPECT_EQ(term.Root()->right->value, 2);
}

TEST(TermScale, ScalesOnlyAConstantRoot) {
    TFakeDrawing drawing;
    TTerm term;
    term.Parse(drawing, "2.5");
    term.Scale(2);
    EXPECT_EQ(term.Root()->value, 5);
    EXPECT_EQ(term.Text(), "5");
    term.Parse(drawing, "2*x");
    // The root is now a multiplication, so Scale leaves both the text and the constant 2 below it
    // as they were.
    term.Scale(2);
    EXPECT_EQ(term.Text(), "2*x");
    EXPECT_EQ(term.Root()->left->value, 2);
}

}  // namespace

/*
 * Checks what the parser makes of a text: the tree, or a message with a position, and the objects
 * it creates in the drawing on the way. Plain terms are compared through a textual dump of the
 * tree. For D and W the parser looks up the named points, then reuses, brings back or creates the
 * measure, and stores its number and the parents in the tree; the fake drawing's logs show which
 * of these happened. Creation happens during parsing, so it is not undone when the rest of the
 * text fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fake_drawing.h"
#include "terms/term.h"
#include "tree_dump.h"

namespace {

// In the expected tree a number before the brackets is the operator and the two operands follow,
// with nothing before the comma if there is no left one. A number after the slash tells the
// bracket style: 1 for round, 3 for square, 5 for curly.
struct TTreeCase {
    const char* text;
    const char* tree;
};

TEST(TermParser, BuildsTreesWithPrecedenceAndLiterals) {
    // Equal operators group from the left, powers included: 2^3^2 is 6(6(2,3),2). A sign stands
    // above a power, as in 16(,6(2,2)) for -2^2, yet an exponent may have its own sign. A leading
    // plus leaves no node. Blanks inside a number are dropped, so "1 . 2 5" is 1.25, and a comma
    // works as a decimal point.
    const TTreeCase cases[] = {
        {"2 + 3 * 4", "2(2,4(3,4))"},
        {"(2 + 3) * 4", "4(7/1(,2(2,3)),4)"},
        {"[2 + 3] * 4", "4(7/3(,2(2,3)),4)"},
        {"{2}", "7/5(,2)"},
        {"[ (1+2) * {3} ]", "7/3(,4(7/1(,2(1,2)),7/5(,3)))"},
        {"8 - 2 - 1", "3(3(8,2),1)"},
        {"8 / 2 * 3", "4(5(8,2),3)"},
        {"-2^2", "16(,6(2,2))"},
        {"-2^2^3", "16(,6(6(2,2),3))"},
        {"2^3^2", "6(6(2,3),2)"},
        {"2^-1", "6(2,16(,1))"},
        {"+-3", "16(,3)"},
        {"1 2 + 3", "2(12,3)"},
        {"3,5", "3.5"},
        {"3.5", "3.5"},
        {"1 . 2 5", "1.25"},
        {"1E3", "1000"},
        {"1E-3", "0.001"},
        {"1E+2", "100"},
        {"sin(30)", "8/1(,30)"},
        {"Sin [30]", "8/3(,30)"},
        {"SQRT(4)+sqr(2)", "2(11/1(,4),18/1(,2))"},
        {"arcsin(1)*ARCCOS{0}", "4(24/1(,1),25/5(,0))"},
        {"cs(x)", "16/1(,x)"},
        {"X*x", "4(x,x)"},
        // The variable may follow a literal whose exponent digits are missing.
        {"3.x", "x"},
    };
    TFakeDrawing drawing;
    for (const auto& row : cases) {
        TTerm term;
        term.Parse(drawing, row.text);
        EXPECT_EQ(term.Status(), tsValid) << row.text << ": " << term.ErrorText();
        EXPECT_EQ(Dump(term.Root()), row.tree) << row.text;
        // The text is kept as typed, with its blanks and letter case; normalising happens on the
        // way to the tree.
        EXPECT_EQ(term.Text(), row.text);
        EXPECT_EQ(term.ErrorPosition(), 0);
        EXPECT_EQ(term.ErrorText(), "");
    }
}

TEST(TermParser, ConstantsEAndPi) {
    TFakeDrawing drawing;
    TTerm term;
    term.Parse(drawing, "E");
    ASSERT_EQ(term.Status(), tsValid);
    // Standing alone, E is the constant; directly after digits it starts an exponent, as in 1E3.
    EXPECT_EQ(term.Root()->value, std::exp(1.0));
    term.Parse(drawing, "PI");
    ASSERT_EQ(term.Status(), tsValid);
    EXPECT_EQ(term.Root()->value, 3.141592653589793);
    // Only upper case: a lower-case e or pi is no constant.
    term.Parse(drawing, "pi");
    EXPECT_EQ(term.Status(), tsSyntaxError);
}

// Positions count from 1. When the text ends too early, the position is one past its end: "3." has
// two characters and reports 3.
struct TErrorCase {
    const char* text;
    const char* message;
    int position;
};

TEST(TermParser, ReportsErrorsWithTextAndPosition) {
    // Blanks are skipped before a position is taken, so "SIN 30" points at the 3, character 5. A
    // closing bracket must match the style of the opening one. A literal too large for a double,
    // 1E400, is a syntax error reported behind the literal.
    const TErrorCase cases[] = {
        // Lower-case e is no exponent; "e3" is left over.
        {"1e3", "Syntaxfehler !", 2},
        {"3.", "Faktor erwartet !", 3},
        {"2E", "Faktor erwartet !", 3},
        {"2 *", "Faktor erwartet !", 4},
        {"   ", "Faktor erwartet !", 4},
        {"--3", "Faktor erwartet !", 2},
        {"-+3", "Faktor erwartet !", 2},
        {"SIN 30", "'(' erwartet !", 5},
        {"sin", "'(' erwartet !", 4},
        {"(1+2", "')' erwartet !", 5},
        {"(1+2]", "')' erwartet !", 5},
        {"[1)", "']' erwartet !", 3},
        {"{1", "'}' erwartet !", 3},
        {"PX", "Unbekannter Bezeichner !", 2},
        {"2 # 3", "Syntaxfehler !", 3},
        {"2X", "Syntaxfehler !", 2},
        {"2^", "Exponent erwartet !", 3},
        {"2^(", "Exponent erwartet !", 4},
        // A later missing bracket does not overwrite the first error.
        {"(2^)", "Exponent erwartet !", 4},
        {"1E400", "Syntaxfehler !", 6},
    };
    TFakeDrawing drawing;
    for (const auto& row : cases) {
        TTerm term;
        term.Parse(drawing, row.text);
        EXPECT_EQ(term.Status(), tsSyntaxError) << row.text;
        EXPECT_EQ(term.Root(), nullptr) << row.text;
        EXPECT_EQ(term.ErrorText(), row.message) << row.text;
        EXPECT_EQ(term.ErrorPosition(), row.position) << row.text;
        EXPECT_EQ(term.Text(), row.text);
    }
}

TEST(TermParser, EmptyTextLeavesTheTermEmpty) {
    TFakeDrawing drawing;
    TTerm term;
    // Fails first, so that the empty text has an old message and position to clear.
    term.Parse(drawing, "1+");
    ASSERT_EQ(term.Status(), tsSyntaxError);
    term.Parse(drawing, "");
    EXPECT_EQ(term.Status(), tsEmpty);
    EXPECT_EQ(term.Root(), nullptr);
    EXPECT_EQ(term.ErrorText(), "");
    EXPECT_EQ(term.ErrorPosition(), 0);
}

TEST(TermParser, PositionsCountCharactersNotBytes) {
    TFakeDrawing drawing;
    TTerm term;
    // In UTF-8 the ä takes two bytes and the € three, but each moves the position by one. The € is
    // the seventh character of the second text.
    term.Parse(drawing, "ä+1");
    EXPECT_EQ(term.ErrorText(), "Faktor erwartet !");
    EXPECT_EQ(term.ErrorPosition(), 1);
    term.Parse(drawing, "1 + 2 € 3");
    EXPECT_EQ(term.ErrorPosition(), 7);
}

TEST(TermParser, RefusesTextsBeyond255Characters) {
    TFakeDrawing drawing;
    TTerm term;
    // The text has 256 characters. The error points at the first one too many, and the stored text
    // is cut to 255.
    term.Parse(drawing, std::string(254, '1') + "+1");
    EXPECT_EQ(term.Status(), tsSyntaxError);
    EXPECT_EQ(term.ErrorText(), "Syntaxfehler !");
    EXPECT_EQ(term.ErrorPosition(), 256);
    EXPECT_EQ(term.Text().size(), 255u);
}

// Three points A, B, C, a line g and a point Z that exists only in the withdrawn part.
class MeasureParse : public ::testing::Test {
  protected:
    MeasureParse() {
        a = drawing.AddPoint("A");
        b = drawing.AddPoint("B");
        c = drawing.AddPoint("C");
        // A construction object but no point, so its name is found and any refusal comes from its
        // kind.
        g = drawing.Add(32, "g", {a, b, 0});
        // Kind 72 lies in the range that FindConstructionObject passes over, so the name Q stays
        // unknown to terms.
        label = drawing.Add(72, "Q", {a, 0, 0});
        z = drawing.Add(10, "Z", {}, false);
    }
    // Does not check the status, since many tests here expect the parse to fail.
    TTerm Parsed(const char* text) {
        TTerm term;
        term.Parse(drawing, text);
        return term;
    }

    TFakeDrawing drawing;
    std::int16_t a, b, c, g, label, z;
};

TEST_F(MeasureParse, DistanceCreatesOneHiddenMeasure) {
    TTerm first = Parsed("D(A;B)");
    ASSERT_EQ(first.Status(), tsValid) << first.ErrorText();
    ASSERT_EQ(drawing.created.size(), 1u);
    const std::int16_t measure = drawing.created[0];
    EXPECT_EQ(drawing.Find(measure)->kind, 81);
    // A measure call has no left child. Its value is the bracket style, its right child holds the
    // measure's number, and the node to the right of that holds the parent list.
    const TTermNode* call = first.Root();
    EXPECT_EQ(call->op, toDistance);
    EXPECT_EQ(call->value, 1);
    EXPECT_EQ(call->left, nullptr);
    EXPECT_EQ(call->right->op, toConstant);
    EXPECT_EQ(NodeNumber(call->right->value), measure);
    EXPECT_EQ(UnpackParentList(first.Root()->right->right->value), (TParentList{a, b, 0, 0}));

    // Found again, in either order and in lower case; nothing new is created.
    TTerm again = Parsed("2 * d( B ; A )");
    ASSERT_EQ(again.Status(), tsValid);
    EXPECT_EQ(drawing.created.size(), 1u);
    EXPECT_EQ(NodeNumber(again.Root()->right->right->value), measure);
    // The list follows the order written in the text, although the shared measure has its parents
    // as {a, b}.
    EXPECT_EQ(UnpackParentList(again.Root()->right->right->right->value),
              (TParentList{b, a, 0, 0}));
    EXPECT_TRUE(drawing.reactivated.empty());
}

TEST_F(MeasureParse, WithdrawnDistanceMeasureIsBroughtBack) {
    // Stored as {c, a} but asked for as A, C: the order must not matter for a withdrawn measure
    // either.
    const std::int16_t old = drawing.Add(81, "d(A;C)", {c, a, 0}, false);
    TTerm term = Parsed("D(A;C)");
    ASSERT_EQ(term.Status(), tsValid);
    EXPECT_TRUE(drawing.created.empty());
    EXPECT_EQ(drawing.reactivated, std::vector<std::int16_t>{old});
    EXPECT_TRUE(drawing.Find(old)->active);
}

TEST_F(MeasureParse, AngleCreatesAngleAndMeasureOnce) {
    TTerm term = Parsed("W(A;B;C)");
    ASSERT_EQ(term.Status(), tsValid) << term.ErrorText();
    ASSERT_EQ(drawing.created.size(), 2u);
    // The angle is created first because the measure needs its number as parent. These pointers
    // are not used after the later calls to Parsed, which may move the objects.
    const TFakeObject* angle = drawing.Find(drawing.created[0]);
    const TFakeObject* measure = drawing.Find(drawing.created[1]);
    EXPECT_EQ(angle->kind, 52);
    EXPECT_EQ(angle->parents, (std::array<std::int16_t, 3>{a, b, c}));
    EXPECT_EQ(measure->kind, 82);
    EXPECT_EQ(measure->parents[0], angle->number);
    EXPECT_EQ(term.Root()->op, toAngleWidth);
    EXPECT_EQ(NodeNumber(term.Root()->right->value), measure->number);
    EXPECT_EQ(UnpackParentList(term.Root()->right->right->value), (TParentList{a, b, c, 0}));

    // The term is dropped; what counts is that the log has not grown. Reversing the points then
    // adds an angle and a measure, making four.
    Parsed("w(A;B;C)");
    EXPECT_EQ(drawing.created.size(), 2u);
    // Another order is another angle.
    Parsed("W(C;B;A)");
    EXPECT_EQ(drawing.created.size(), 4u);
}

TEST_F(MeasureParse, AngleOverExistingAngleOnANonPointNeedsNoPoints) {
    // An angle with these parents already exists, so just the measure is created. Without it the
    // same text is refused, as MeasureErrors shows.
    const std::int16_t angle = drawing.Add(52, "w", {a, b, g});
    TTerm term = Parsed("W(A;B;g)");
    ASSERT_EQ(term.Status(), tsValid) << term.ErrorText();
    ASSERT_EQ(drawing.created.size(), 1u);
    EXPECT_EQ(drawing.Find(drawing.created[0])->parents[0], angle);
}

TEST_F(MeasureParse, WithdrawnAngleAndMeasureAreBroughtBack) {
    const std::int16_t angle = drawing.Add(52, "w", {a, b, c}, false);
    const std::int16_t measure = drawing.Add(82, "w(A;B;C)", {angle, 0, 0}, false);
    TTerm term = Parsed("W(A;B;C)");
    ASSERT_EQ(term.Status(), tsValid);
    EXPECT_TRUE(drawing.created.empty());
    // The angle must come back before its measure. Each one goes to the end of the active part, so
    // this order keeps the parent in front of the object that depends on it.
    EXPECT_EQ(drawing.reactivated, (std::vector<std::int16_t>{angle, measure}));
    EXPECT_TRUE(drawing.Find(measure)->active);
}

TEST_F(MeasureParse, MeasureErrors) {
    // An unknown name is reported just behind it: in "D(A;X)" the X is character 5 and the
    // position 6. An empty name gives the place where it should begin, 3 in "D(;B)".
    const TErrorCase cases[] = {
        {"D(A B)", "\";\" erwartet !", 5},
        {"D(A;X)", "Unbekanntes Objekt !", 6},
        {"D(;B)", "Unbekanntes Objekt !", 3},
        // Case counts in names.
        {"D(a;B)", "Unbekanntes Objekt !", 4},
        // Names of labels and measures are not construction objects.
        {"D(A;Q)", "Unbekanntes Objekt !", 6},
        // Z exists only in the withdrawn part.
        {"D(A;Z)", "Unbekanntes Objekt !", 6},
        {"W(A;B)", "\";\" erwartet !", 6},
        {"W(A;B;g)", "Ungültiges Winkelmaß-Objekt !", 8},
        {"D(A;B", "')' erwartet !", 6},
        {"D A;B", "'(' erwartet !", 3},
        // A missing exponent replaces the error met inside it.
        {"1^ + D(A;X)", "Exponent erwartet !", 11},
    };
    for (const auto& row : cases) {
        TTerm term = Parsed(row.text);
        EXPECT_EQ(term.Status(), tsSyntaxError) << row.text;
        EXPECT_EQ(term.ErrorText(), row.message) << row.text;
        EXPECT_EQ(term.ErrorPosition(), row.position) << row.text;
    }
    // The refused W(A;B;g) must not leave an angle behind, so the kinds have to be checked before
    // anything is created.
    EXPECT_EQ(drawing.CountKind(52), 0) << "no angle over a line";
}

TEST_F(MeasureParse, AMeasureWithoutFreeNumbersIsAnErrorAndMakesNothing) {
    // With no room left, even a single distance measure is refused.
    drawing.room = 0;
    TTerm distance = Parsed("D(A;B)");
    EXPECT_EQ(distance.Status(), tsSyntaxError);
    EXPECT_EQ(distance.ErrorText(), "Keine Objektnummer mehr frei !");
    // A new angle would be left without its measure.
    drawing.room = 1;
    EXPECT_EQ(Parsed("W(A;B;C)").ErrorText(), "Keine Objektnummer mehr frei !");
    // Room for one object was not used up by an angle: the request for two is refused as a whole.
    EXPECT_TRUE(drawing.created.empty());
    // Over an angle that exists, the measure alone fits.
    drawing.Add(52, "w", {a, b, c});
    const TTerm measured = Parsed("W(A;B;C)");
    EXPECT_EQ(measured.Status(), tsValid) << measured.ErrorText();
    EXPECT_EQ(drawing.CountKind(82), 1);
}

TEST_F(MeasureParse, MeasuresStayWhenTheTermFailsLater) {
    TTerm term = Parsed("D(A;B) + ");
    EXPECT_EQ(term.Status(), tsSyntaxError);
    // The measure was made while D(A;B) was read, and the missing factor after the plus does not
    // take it back.
    EXPECT_EQ(drawing.CountKind(81), 1);
}

TEST_F(MeasureParse, NameCharactersIncludeUmlautsAndPunctuation) {
    // Inside a measure call, characters such as * - + / belong to the name instead of acting as
    // operators, and the semicolon ends it.
    drawing.AddPoint("Ä'*-+/ß");
    drawing.AddPoint("P_1´");
    TTerm term = Parsed("D(Ä'*-+/ß;P_1´)");
    EXPECT_EQ(term.Status(), tsValid) << term.ErrorText();
    // A character outside the code page ends a name instead of matching "?".
    drawing.AddPoint("R?");
    EXPECT_EQ(Parsed("D(A;Rł)").ErrorText(), "Unbekanntes Objekt !");
}

}  // namespace

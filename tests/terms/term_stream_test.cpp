/*
 * Checks how terms are written to and read from a byte stream, using records built by hand. A
 * record is a status byte, a 256-byte text field and the node tree; Put and Get handle a type
 * number in front of it, while TTerm::Store and TTerm::Load work on the bare record. The helpers
 * nest by appending, since a node's children follow its own fields directly. Cut, too deep or
 * wrongly typed input must fail the load, whereas an unknown operation or a missing operand loads
 * and is reported once the term is printed or evaluated.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fake_drawing.h"
#include "terms/term.h"
#include "tree_dump.h"

namespace {

using TBytes = std::vector<std::uint8_t>;

void Append(TBytes& out, const TBytes& more) {
    out.insert(out.end(), more.begin(), more.end());
}

// Low byte first, so 141 becomes {141, 0}.
TBytes Int16(int v) {
    return {static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>((v >> 8) & 0xFF)};
}

// A node record in Put form with absent children unless given.
TBytes Node(std::uint8_t op, TBytes real, TBytes left = Int16(0), TBytes right = Int16(0)) {
    // Without children a node takes 15 bytes: 2 for the type number, 1 for the operation, 8 for
    // the real and 2 for each absent child.
    TBytes out = Int16(141);
    out.push_back(op);
    Append(out, real);
    Append(out, left);
    Append(out, right);
    return out;
}

const TBytes kZero = {0, 0, 0, 0, 0, 0, 0, 0};
const TBytes kOne = {0, 0, 0, 0, 0, 0, 0xF0, 0x3F};

// The first byte holds the length and the rest is zero, so the field is 256 bytes long whatever
// the text. The text may have at most 255 bytes, or the copy would run past the end.
TBytes TextField(const TBytes& text) {
    TBytes field(256, 0);
    field[0] = static_cast<std::uint8_t>(text.size());
    std::copy(text.begin(), text.end(), field.begin() + 1);
    return field;
}

// A valid term whose tree adds the constant 1 and the variable; its text holds a Windows-1252
// byte.
TBytes SmallTerm() {
    // 3 is the stored form of tsValid. The record has 1 + 256 + 41 bytes, or 300 with the type
    // number that the tests put in front.
    TBytes out = {3};
    Append(out, TextField({'1', '+', 'x', ' ', 0xE4}));
    Append(out, Node(toAdd, kZero, Node(toConstant, kOne), Node(toVariable, kZero)));
    return out;
}

class TermStream : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite, so the type numbers 140 and 141 are known when
    // objects are read.
    static void SetUpTestSuite() { RegisterTermStreamTypes(); }
};

TEST_F(TermStream, LoadsAByteBuiltTermAndStoresTheSameBytes) {
    TBytes bytes = Int16(140);
    Append(bytes, SmallTerm());
    TMemoryStream in(bytes);
    auto term = GetAs<TTerm>(in);
    ASSERT_TRUE(in.Good());
    ASSERT_NE(term, nullptr);
    // Nothing may be left over, or an object stored behind the term would be read from the wrong
    // place.
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(term->Status(), tsValid);
    EXPECT_EQ(term->Text(), "1+x ä");
    // The record has no place for the message or its position, so both are empty after a load.
    EXPECT_EQ(term->ErrorText(), "");
    EXPECT_EQ(term->ErrorPosition(), 0);
    // The leading 2 is the number of toAdd; no "/value" follows because the node's real is 0.
    EXPECT_EQ(Dump(term->Root()), "2(1,x)");

    TMemoryStream out;
    Put(out, term.get());
    EXPECT_EQ(out.Data(), bytes);
}

TEST_F(TermStream, ATermWithoutTreeStoresAnEmptyTextAndNoRoot) {
    TFakeDrawing drawing;
    TTerm term;
    term.Parse(drawing, "1+");
    ASSERT_EQ(term.Status(), tsSyntaxError);
    TMemoryStream out;
    term.Store(out);
    // The typed text "1+" is not written: without a tree the record is the status byte 1, a zeroed
    // text field and the mark for an absent root, 259 bytes together.
    TBytes expected = {1};
    Append(expected, TextField({}));
    Append(expected, Int16(0));
    EXPECT_EQ(out.Data(), expected);

    TMemoryStream in(out.Data());
    auto loaded = TTerm::Load(in);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Status(), tsSyntaxError);
    EXPECT_EQ(loaded->Text(), "");
    EXPECT_EQ(loaded->ErrorText(), "");
    EXPECT_EQ(loaded->ErrorPosition(), 0);
    EXPECT_EQ(loaded->Root(), nullptr);
}

TEST_F(TermStream, RoundTripKeepsMeasureCalls) {
    TFakeDrawing drawing;
    drawing.AddPoint("A");
    drawing.AddPoint("B");
    TTerm term;
    term.Parse(drawing, "2*D(A;B)");
    term.Regenerate(drawing);
    TMemoryStream out;
    term.Store(out);
    TMemoryStream in(out.Data());
    auto loaded = TTerm::Load(in);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Text(), "2 * d(A;B)");
    EXPECT_EQ(Dump(loaded->Root()), Dump(term.Root()));
}

TEST_F(TermStream, TruncatedStreamsFailAtEveryLength) {
    TBytes bytes = Int16(140);
    Append(bytes, SmallTerm());
    // Tries the lengths 0 to 299, so the cut falls once behind each byte, including inside the
    // type number, the text field and the child nodes.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        TMemoryStream in(TBytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)));
        auto term = Get(in);
        // A null result alone would not do, since an absent object reads as null too; the stream
        // has to report the failure.
        EXPECT_FALSE(in.Good()) << n;
        EXPECT_EQ(term, nullptr) << n;
    }
}

// A chain of bracket nodes around the constant 1. The operand is a node's last member, so every
// level is a fixed head in front of the level below.
TBytes BracketChain(int depth) {
    // The head stops after the absent left child, at 13 bytes; the next level then stands where
    // the right child belongs. A loop can therefore build 100000 levels without nesting calls.
    TBytes head = Int16(141);
    head.push_back(toBracket);
    Append(head, kOne);
    Append(head, Int16(0));
    TBytes out;
    // Starts at 1 because the constant is a level itself: depth 1 is the constant alone.
    for (int i = 1; i < depth; ++i) {
        Append(out, head);
    }
    Append(out, Node(toConstant, kOne));
    return out;
}

TEST_F(TermStream, RefusesTreesDeeperThanAnyParseMakes) {
    // The first two depths fix the limit exactly, the last one accepted and the first one refused;
    // the third lies far beyond it.
    for (int depth : {kMaxTermDepth, kMaxTermDepth + 1, 100000}) {
        TBytes bytes = {3};
        Append(bytes, TextField({}));
        Append(bytes, BracketChain(depth));
        TMemoryStream in(bytes);
        auto term = TTerm::Load(in);
        if (depth <= kMaxTermDepth) {
            ASSERT_NE(term, nullptr);
            double result = 0;
            TFakeDrawing drawing;
            term->Evaluate(drawing, 1, result);
            EXPECT_EQ(result, 1);
        } else {
            EXPECT_FALSE(in.Good()) << depth;
            EXPECT_EQ(term, nullptr);
        }
    }
}

TEST_F(TermStream, DamagedTreesLoadIntoASafeTerm) {
    struct TCase {
        const char* what;
        TBytes root;
        const char* message;
    };
    const TCase cases[] = {
        {"unknown operation", Node(99, kZero), "Unbekannter Operator !"},
        {"operator without operands", Node(toAdd, kZero), "Unbekannter Operator !"},
        {"function without operand", Node(toFirstFunction, kOne), "Unbekannter Operator !"},
        {"measure call without argument", Node(toDistance, kOne), "Abstand nicht gefunden !"},
    };
    TFakeDrawing drawing;
    for (const auto& c : cases) {
        TBytes bytes = {3};
        Append(bytes, TextField({'?'}));
        Append(bytes, c.root);
        TMemoryStream in(bytes);
        auto term = TTerm::Load(in);
        ASSERT_NE(term, nullptr) << c.what;
        // Regenerate works on a copy so that the error it sets cannot be mistaken for the one
        // Evaluate has to set on the term.
        auto printed = term->Copy();
        printed->Regenerate(drawing);
        EXPECT_EQ(printed->Text(), "") << c.what;
        // Starts at -1 so that the expected 0 must have been written by Evaluate.
        double result = -1;
        term->Evaluate(drawing, 1, result);
        EXPECT_EQ(term->Status(), tsEvaluationError) << c.what;
        EXPECT_EQ(term->ErrorText(), c.message) << c.what;
        EXPECT_EQ(result, 0) << c.what;
    }
}

TEST_F(TermStream, AStatusOutOfRangeBecomesASafeOne) {
    for (bool withRoot : {true, false}) {
        TBytes bytes = {200};
        Append(bytes, TextField({'1'}));
        Append(bytes, withRoot ? Node(toConstant, kOne) : Int16(0));
        TMemoryStream in(bytes);
        auto term = TTerm::Load(in);
        ASSERT_NE(term, nullptr);
        // The replacement depends on the tree: with a root the term counts as failed in
        // evaluation, without one as empty.
        EXPECT_EQ(term->Status(), withRoot ? tsEvaluationError : tsEmpty);
    }
}

TEST_F(TermStream, AChildOfAnotherTypeIsAGetError) {
    TBytes bytes = {3};
    Append(bytes, TextField({}));
    TBytes inner = Int16(140);
    Append(inner, SmallTerm());
    // A whole term record, type number 140, stands where the right child should be a node.
    Append(bytes, Node(toBracket, kOne, Int16(0), inner));
    TMemoryStream in(bytes);
    EXPECT_EQ(TTerm::Load(in), nullptr);
    EXPECT_EQ(in.Status(), stGetError);
}

TEST_F(TermStream, WritesTheTextInTheCodePageAndPadsWithZeros) {
    TFakeDrawing drawing;
    drawing.AddPoint("Ä");
    drawing.AddPoint("B");
    TTerm term;
    term.Parse(drawing, "D(Ä;B)");
    ASSERT_EQ(term.Status(), tsValid);
    TMemoryStream out;
    term.Store(out);
    const TBytes& data = out.Data();
    // The status byte and the text field must be there before the iterators below may reach to
    // byte 257.
    ASSERT_GE(data.size(), 257u);
    const TBytes field(data.begin() + 1, data.begin() + 257);
    // The umlaut takes one byte here, so the length is 6. Comparing the whole field also checks
    // the 249 zeros behind the text.
    EXPECT_EQ(field, TextField({'D', '(', 0xC4, ';', 'B', ')'}));
}

}  // namespace

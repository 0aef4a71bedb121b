/*
 * Drives terms to their extremes of depth: nested brackets, long operator chains and leading
 * blanks within the 255-character limit, then a hand-built chain of a million nodes. Each valid
 * text goes through parsing, evaluation, copying, regeneration and a store and load round trip,
 * and the trees are compared after copying and loading.
 */
#include <gtest/gtest.h>

#include <string>

#include "fake_drawing.h"
#include "terms/term.h"

namespace {

// The deepest trees a 255-character text can make.
TEST(DeepTerm, ParsesEvaluatesPrintsComparesAndStores) {
    struct TCase {
        std::string text;
        double value;
    };
    std::string sum = "1";
    std::string powers = "x";
    // Both strings grow by two characters from 1 to 255, which takes 127 rounds. The sum then has
    // 128 ones, hence the expected 128; the power chain of 128 x gives 1 for x = 1.
    while (sum.size() < 254) {
        sum += "+1";
        powers += "^x";
    }
    const TCase cases[] = {
        {std::string(127, '(') + "1" + std::string(127, ')'), 1},
        {std::string(127, '[') + "x" + std::string(127, ']'), 1},
        {sum, 128},
        {powers, 1},
        {std::string(84 * 2, ' ') + "1", 1},
    };
    TFakeDrawing drawing;
    for (const auto& c : cases) {
        ASSERT_LE(c.text.size(), 255u);
        TTerm term;
        term.Parse(drawing, c.text);
        ASSERT_EQ(term.Status(), tsValid) << term.ErrorText();
        double result = 0;
        term.Evaluate(drawing, 1, result);
        EXPECT_EQ(result, c.value);
        auto copy = term.Copy();
        EXPECT_TRUE(TTerm::Equal(term.Root(), copy->Root()));
        // Regenerating the text from the tree must not push it past the limit.
        copy->Regenerate(drawing);
        EXPECT_LE(copy->Text().size(), 255u);

        TMemoryStream out;
        term.Store(out);
        TMemoryStream in(out.Data());
        auto loaded = TTerm::Load(in);
        ASSERT_NE(loaded, nullptr);
        EXPECT_TRUE(TTerm::Equal(term.Root(), loaded->Root()));
    }
}

TEST(DeepTerm, UnclosedBracketsFailWithoutExhaustingTheStack) {
    TFakeDrawing drawing;
    TTerm term;
    term.Parse(drawing, std::string(255, '('));
    EXPECT_EQ(term.Status(), tsSyntaxError);
    // Signs in front of the brackets try a second way of nesting before the first operand.
    term.Parse(drawing, std::string(127, '-') + std::string(128, '('));
    EXPECT_EQ(term.Status(), tsSyntaxError);
}

// A chain far longer than any text or stream can make is freed and copied without recursion.
TEST(DeepTerm, LongChainsAreFreedAndCopiedIteratively) {
    auto root = std::make_unique<TTermNode>(toConstant, 1);
    for (int i = 0; i < 1000000; ++i) {
        // The new node takes over the chain so far as its right child, so the constant ends up at
        // the bottom: 1000000 signs plus 1 constant.
        root = std::make_unique<TTermNode>(toChangeSign, 0, nullptr, std::move(root));
    }
    auto copy = root->DeepCopy();
    int length = 0;
    for (const TTermNode* n = copy.get(); n; n = n->right.get()) {
        ++length;
    }
    EXPECT_EQ(length, 1000001);
    // Freed explicitly, so that a destructor recursing once per node would fail here, inside the
    // test.
    root.reset();
    copy.reset();
}

}  // namespace

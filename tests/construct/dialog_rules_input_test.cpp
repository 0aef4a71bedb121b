/*
 * Checks how the dialogs turn typed text into numbers, coordinates and terms, and how they format
 * values for display. Most cases are tables of input and expected outcome. The term tests share a
 * fake drawing with two points and one measure, so that a term can read a distance. Where a syntax
 * error is expected, the selection marks the offending character for the edit field.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "construct/dialog_rules_term.h"
#include "construct/dialog_rules_value.h"
#include "construct/readout.h"
#include "support/german_locale.h"
#include "terms/fake_drawing.h"
#include "terms/term.h"

namespace {

TEST(FixedLengthInput, AcceptsOnlyNumbersStrictlyBetweenTheBounds) {
    // Both bounds are exclusive: 1e-10 and 10000 are refused, 2e-10 and 9999.5 pass. Trailing text
    // such as a unit makes the whole input invalid.
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"", std::nullopt},      {"abc", std::nullopt},   {"3 cm", std::nullopt},
        {"0", std::nullopt},     {"1e-10", std::nullopt}, {"-2", std::nullopt},
        {"10000", std::nullopt}, {"0.0000000002", 2e-10}, {"2.5", 2.5},
        {"9999.5", 9999.5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadFixedLength(c.text), c.value) << c.text;
    }
}

TEST(FixedLengthInput, BufferGetsPointsAndAtMostItsSizeLessOne) {
    EXPECT_EQ(ConstantBufferText("2,5", 19), "2.5");
    // The input has 20 characters. A size of 19 leaves 18 for text: ten digits, the point and
    // seven decimals.
    EXPECT_EQ(ConstantBufferText("1234567890,234567890", 19), "1234567890.2345678");
}

TEST(CoordinateInput, ShowsWidthEightWithTwoDecimals) {
    EXPECT_EQ(PointCoordinateText(0), "    0.00");
    EXPECT_EQ(PointCoordinateText(-1.5), "   -1.50");
    EXPECT_EQ(PointCoordinateText(12.345), "   12.35");
}

TEST(CoordinateInput, NeedsTwoNumbers) {
    const std::optional<TCoordinates> both = ReadCoordinates("1,5", " -2");
    // The comma is read as a decimal point and leading blanks are skipped, which reading back the
    // padded proposals relies on.
    ASSERT_TRUE(both);
    EXPECT_EQ(both->x, 1.5);
    EXPECT_EQ(both->y, -2);
    EXPECT_FALSE(ReadCoordinates("1,5", ""));
    EXPECT_FALSE(ReadCoordinates("x", "1"));
}

struct TermInput : testing::Test {
    TFakeDrawing drawing;

    TermInput() {
        const std::int16_t a = drawing.AddPoint("A");
        const std::int16_t b = drawing.AddPoint("B");
        // 100 pixels at 40 pixels per centimetre: 2.5 cm.
        drawing.Find(drawing.Add(81, "d(A;B)", {a, b, 0}))->value = 100;
    }
};

TEST_F(TermInput, RangeChecksOfRadiusAndAngle) {
    // The radius must be above zero but may be exactly 10000, and unlike a fixed length it may be
    // 1e-10. The angle range includes both ends and zero.
    const struct {
        const char* text;
        TTermRange range;
        bool accepted;
    } cases[] = {
        {"0", kRadiusRange, false},
        {"-1", kRadiusRange, false},
        {"10000", kRadiusRange, true},
        {"10000.01", kRadiusRange, false},
        {"0,0000000001", kRadiusRange, true},
        {"-20000", kAngleRange, true},
        {"20000", kAngleRange, true},
        {"20000.5", kAngleRange, false},
        {"-20000.5", kAngleRange, false},
        {"0", kAngleRange, true},
        // No value to compare: an empty term and one whose evaluation fails.
        {"", kRadiusRange, false},
        {"1/0", kRadiusRange, false},
    };
    for (const auto& c : cases) {
        const TTermInput input = CheckTermInput(drawing, c.text, c.range);
        // Refused rows expect InvalidValue, the empty text included; SyntaxError is kept for text
        // that cannot be parsed.
        EXPECT_EQ(input.outcome, c.accepted ? TTermInput::Accepted : TTermInput::InvalidValue)
            << c.text;
    }
}

TEST_F(TermInput, ASingleNumberIsTheValueAndEveryOtherTermGivesZero) {
    TTermInput number = CheckTermInput(drawing, "2,5", kRadiusRange);
    EXPECT_EQ(number.value, 2.5);
    EXPECT_EQ(number.bufferText, "2.5");

    TTermInput measured = CheckTermInput(drawing, "D(A;B) + 1", kRadiusRange);
    ASSERT_EQ(measured.outcome, TTermInput::Accepted);
    // An accepted term with a zero value has to be taken from bufferText. Even the constant 2*3
    // gives 0, so the value alone does not tell the result.
    EXPECT_EQ(measured.value, 0.0);
    EXPECT_EQ(measured.bufferText, "D(A;B) + 1");

    EXPECT_EQ(CheckTermInput(drawing, "2*3", kRadiusRange).value, 0.0);
    // The range is checked on the value, also for terms that read measures.
    EXPECT_EQ(CheckTermInput(drawing, "D(A;B) - 3", kRadiusRange).outcome,
              TTermInput::InvalidValue);
}

TEST_F(TermInput, ASyntaxErrorSelectsTheCharacterAtTheErrorPosition) {
    // Parsing the same text separately supplies the expected message and position. The error
    // position lies one past the star at index 2, so the selection runs from 2 to 3.
    TTerm parsed;
    parsed.Parse(drawing, "2+*3");
    const TTermInput input = CheckTermInput(drawing, "2+*3", kRadiusRange);
    ASSERT_EQ(input.outcome, TTermInput::SyntaxError);
    EXPECT_EQ(input.errorText, parsed.ErrorText());
    EXPECT_FALSE(input.errorText.empty());
    EXPECT_EQ(input.selection.end, parsed.ErrorPosition());
    EXPECT_EQ(input.selection.start, parsed.ErrorPosition() - 1);
    EXPECT_EQ(input.selection.start, 2) << "the star";
}

TEST_F(TermInput, OnlyTheFirst254CharactersAreRead) {
    std::string text = "1";
    // The length grows 1, 3, 5 and so on up to 255, an odd number, so the 254th character is a
    // plus sign.
    while (text.size() < 255) {
        text += "+1";
    }
    // Whole, the text would be valid; cut, it ends with an operator.
    const TTermInput input = CheckTermInput(drawing, text, kRadiusRange);
    ASSERT_EQ(input.outcome, TTermInput::SyntaxError);
    EXPECT_EQ(input.selection.end, 255);
}

TEST_F(TermInput, WatchedTermsAreReplacedOneByOne) {
    TTerm first;
    TTerm second;
    // The second term starts with a valid text, which shows that a failed parse still replaces it:
    // it holds "2+" afterwards.
    second.Parse(drawing, "7");
    const TWatchedInput input = ParseWatchedTerms(drawing, first, second, "1+1", "2+");
    // The failed field numbers the terms from 1; 0 means that neither failed, which also holds for
    // two empty texts.
    EXPECT_EQ(input.failed, 2);
    EXPECT_EQ(input.errorText, second.ErrorText());
    EXPECT_EQ(input.selection.start, second.ErrorPosition() - 1);
    EXPECT_EQ(first.Status(), tsValid);
    EXPECT_EQ(first.Text(), "1+1");

    const TWatchedInput firstFails = ParseWatchedTerms(drawing, first, second, "(", "5");
    EXPECT_EQ(firstFails.failed, 1);
    EXPECT_EQ(second.Text(), "2+") << "the second is not read after the first failed";

    EXPECT_EQ(ParseWatchedTerms(drawing, first, second, "", "").failed, 0);
    EXPECT_EQ(first.Status(), tsEmpty);
    EXPECT_EQ(second.Status(), tsEmpty);
}

TEST_F(TermInput, WatchedTextsAreRegeneratedOnlyWhenValid) {
    TTerm valid;
    valid.Parse(drawing, "1+2");
    // The valid term is written anew from its parsed form, hence the blanks around the plus. A
    // broken one gives back what was typed, so the user can correct it.
    EXPECT_EQ(WatchedTermText(valid, drawing), "1 + 2");
    TTerm broken;
    broken.Parse(drawing, "1+");
    EXPECT_EQ(WatchedTermText(broken, drawing), "1+");
}

TEST_F(TermInput, WatchedValuesShowNumberInvalidOrNothing) {
    // Numbers are shown ten wide with three decimals. A failed evaluation gives the German word
    // for invalid, while an empty term shows nothing at all.
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"1,5", "     1.500"},
        {"D(A;B)", "     2.500"},
        {"1/0", "-- ungültig --"},
        {"", ""},
    };
    for (const auto& c : cases) {
        TTerm term;
        term.Parse(drawing, c.text);
        EXPECT_EQ(WatchedValueText(term, drawing), c.shown) << c.text;
    }
}

// The read-out and the proposals of the dialogs keep the point in a German session, and the
// dialogs read back what they proposed.
class GermanDialogs : public GermanLocale {};

TEST_F(GermanDialogs, ShowAndReadNumbersWithAPoint) {
    EXPECT_EQ(CoordinateText(-3.6, 12.34), " x:  -3.6   y:  12.3");
    EXPECT_EQ(PointCoordinateText(-1.5), "   -1.50");
    // The proposals are padded with blanks and use a point, and reading them back must give the
    // same numbers whatever the locale's decimal sign is.
    const std::optional<TCoordinates> read =
        ReadCoordinates(PointCoordinateText(-1.5), PointCoordinateText(2.25));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->x, -1.5);
    EXPECT_EQ(read->y, 2.25);
}

}  // namespace

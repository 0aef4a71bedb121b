/*
 * Parses the texts of the term boxes, evaluates them and turns the term's status into an outcome,
 * message and selection. Parse and Evaluate both report through Status, so it is read again after
 * each call. CheckTermInput works on a local term and returns only value and text, while
 * ParseWatchedTerms changes the caller's terms.
 */
#include "construct/dialog_rules_term.h"

#include "platform/cp1252.h"
#include "platform/strings.h"
#include "settings/fixed_number.h"
#include "terms/numeric.h"
#include "terms/term.h"

namespace {

constexpr int kInvalidValueText = 592;

// A single number: one constant node without children.
bool IsSingleNumber(const TTerm& term) {
    const TTermNode* root = term.Root();
    return root && root->op == toConstant && !root->left && !root->right;
}

}  // namespace

TTextSelection ErrorSelection(const TTerm& term) {
    // Error position 4 becomes the range from 3 to 4, the fourth character alone.
    return {term.ErrorPosition() - 1, term.ErrorPosition()};
}

TTermInput CheckTermInput(TTermDrawing& drawing, std::string_view boxText, TTermRange range) {
    TTermInput input;
    const std::string text = Utf8Left(boxText, kTermBoxRead);
    TTerm term;
    term.Parse(drawing, text);
    if (term.Status() == tsSyntaxError) {
        input.outcome = TTermInput::SyntaxError;
        input.errorText = term.ErrorText();
        input.selection = ErrorSelection(term);
        return input;
    }
    double value = 0;
    term.Evaluate(drawing, 1, value);
    // Both bounds are allowed values: with kRadiusRange 10000 passes and 0 is refused.
    if (term.Status() != tsValid || value < range.lower || value > range.upper) {
        input.outcome = TTermInput::InvalidValue;
        return input;
    }
    input.outcome = TTermInput::Accepted;
    // Only a tree that is one lone constant hands its number on; a root with children yields 0,
    // and the caller has to work from the text.
    input.value = IsSingleNumber(term) ? value : 0.0;
    input.bufferText = text;
    // Only the text handed back is changed; the parser has already read it as typed.
    CommaToPoint(input.bufferText);
    return input;
}

std::string WatchedTermText(TTerm& term, const TTermDrawing& drawing) {
    // A term that is not valid skips the regeneration and shows the text it holds.
    if (term.Status() == tsValid) {
        term.Regenerate(drawing);
    }
    return term.Text();
}

TWatchedInput ParseWatchedTerms(TTermDrawing& drawing, TTerm& first, TTerm& second,
                                std::string_view firstText, std::string_view secondText) {
    TWatchedInput input;
    TTerm* terms[] = {&first, &second};
    const std::string_view texts[] = {firstText, secondText};
    for (int i = 0; i < 2; ++i) {
        TTerm& term = *terms[i];
        term.Parse(drawing, Utf8Left(texts[i], kTermBoxRead));
        if (term.Status() == tsSyntaxError) {
            // The index is shifted by one because 0 stands for success.
            input.failed = i + 1;
            input.errorText = term.ErrorText();
            input.selection = ErrorSelection(term);
            return input;
        }
    }
    return input;
}

std::string WatchedValueText(TTerm& term, const TTermDrawing& drawing) {
    double value = 0;
    term.Evaluate(drawing, 0, value);
    // Evaluate can change the status, so the switch must follow it; a status other than these two
    // gives an empty box.
    switch (term.Status()) {
        case tsValid:
            return FixedNumber(value, 10, 3);
        case tsEvaluationError:
            return LoadText(kInvalidValueText);
        default:
            return {};
    }
}

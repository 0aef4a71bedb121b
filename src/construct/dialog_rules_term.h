#pragma once
// The checks of the term input dialogs: EINGABE_TERM (one radius or angle term with its range)
// and TERM_EINGABE (the two watched terms), and what TERM_WERTE shows of a watched term.

#include <cstddef>
#include <string>
#include <string_view>

class TTerm;
class TTermDrawing;

// Characters of a term box that are read; the box itself holds one more.
constexpr std::size_t kTermBoxRead = 254;
constexpr std::size_t kTermBoxLimit = 255;

struct TTermRange {
    double lower = 0;
    double upper = 0;
};
constexpr TTermRange kRadiusRange{1e-10, 10000};
constexpr TTermRange kAngleRange{-20000, 20000};

// Characters to select in a box, counted from 0: [start, end).
struct TTextSelection {
    int start = 0;
    int end = 0;
};

// The character at the parser's error position (which counts from 1).
TTextSelection ErrorSelection(const TTerm& term);

struct TTermInput {
    enum TOutcome { Accepted, SyntaxError, InvalidValue };
    TOutcome outcome = InvalidValue;
    // Accepted: the value for the command, 0 when the term reads measures and must be evaluated
    // anew whenever the drawing changes; and the text for the caller's buffer.
    double value = 0;
    std::string bufferText;
    // SyntaxError: the parser's message and the offending character.
    std::string errorText;
    TTextSelection selection;
};

// "Okay" of EINGABE_TERM. The term is evaluated with x = 1; an empty term and one whose
// evaluation fails have no value and count as invalid values. Measures that the term names
// stay in the drawing whatever the outcome.
TTermInput CheckTermInput(TTermDrawing& drawing, std::string_view boxText, TTermRange range);

// The text TERM_EINGABE shows for a watched term: a valid term's text is first regenerated
// from its tree.
std::string WatchedTermText(TTerm& term, const TTermDrawing& drawing);

struct TWatchedInput {
    // 0 when both terms parsed; otherwise the term (1 or 2) that did not.
    int failed = 0;
    std::string errorText;
    TTextSelection selection;
};

// "Okay" of TERM_EINGABE: each box text is parsed into its term in place, the second only when
// the first parsed, so the first keeps its new text when the second fails. An empty text gives
// an empty term, which is valid.
TWatchedInput ParseWatchedTerms(TTermDrawing& drawing, TTerm& first, TTerm& second,
                                std::string_view firstText, std::string_view secondText);

// A box of TERM_WERTE: the term evaluated with x = 0, width 10 and three decimals;
// "-- ungültig --" when the evaluation fails; empty for an empty term.
std::string WatchedValueText(TTerm& term, const TTermDrawing& drawing);

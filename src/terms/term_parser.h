#pragma once
// The recursive-descent parser of the term language. It consumes a working copy of the text from
// the front; D and W find or create the measures they name in the drawing.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "terms/term_drawing.h"
#include "terms/term_node.h"

struct TParseResult {
    std::unique_ptr<TTermNode> root;  // null on error
    std::string errorText;            // empty on success
    std::int16_t errorPosition = 0;   // 1-based character index of the first unconsumed one
};

class TTermParser {
  public:
    explicit TTermParser(TTermDrawing& drawing) : drawing_(drawing) {}

    // The text must not be empty.
    TParseResult Parse(std::string_view text);

  private:
    std::unique_ptr<TTermNode> Expression();
    std::unique_ptr<TTermNode> Product();
    std::unique_ptr<TTermNode> PowerChain();
    std::unique_ptr<TTermNode> Factor();
    std::unique_ptr<TTermNode> Number();
    std::unique_ptr<TTermNode> CallOrBracket();
    std::unique_ptr<TTermNode> MeasureArguments(std::uint8_t op);
    // Find, bring back or create the measure of the named objects; 0 after an error.
    std::int16_t DistanceMeasure(const TParentList& p);
    std::int16_t AngleMeasure(const TParentList& p);
    std::int16_t BringBack(std::int16_t number);
    // Whether the drawing can make count more objects; records the error when not.
    bool HasRoom(int count);
    std::int16_t ObjectName();
    // Reads "name;name;…" into numbers; false after recording 300 or 301.
    bool NameList(std::int16_t* numbers, int count);
    bool ReadDigits(double& value, int& count);

    bool Next(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
    bool AtDigit() const { return pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9'; }
    void Consume(std::size_t n);
    bool Recorded() const { return errorNumber_ != 0; }
    // 303, 304 and 307 keep an earlier error; the others replace it.
    void Record(int number);
    void RecordIfNone(int number);
    void RecordMissingBracket(char closing);

    TTermDrawing& drawing_;
    std::string text_;   // Windows-1252 codes, one per character
    std::string upper_;  // upper-case copy for function names
    std::size_t pos_ = 0;
    int errorNumber_ = 0;
    std::string errorText_;
};

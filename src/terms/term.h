#pragma once
// A user term: its text, parsed tree, error text, error position and status.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/streamable.h"
#include "terms/term_drawing.h"
#include "terms/term_node.h"

enum TTermStatus : std::uint8_t {
    tsEmpty = 0,
    tsSyntaxError = 1,
    tsEvaluationError = 2,
    tsValid = 3,
};

constexpr std::size_t kMaxTermText = 255;

class TTerm : public TStreamable {
  public:
    TTerm() = default;

    std::int16_t StreamType() const override { return kTermStreamType; }
    // Status, the 256-byte text field and the root. The text is written as it stands (empty
    // without a tree): the holder, which knows the drawing, calls Regenerate before storing.
    void Store(TStream& s) const override;
    // The record without its type number, as macro steps hold it. A status byte outside 0..3
    // is taken as an evaluation error when there is a tree and as empty otherwise.
    static std::unique_ptr<TTerm> Load(TStream& s);

    // May find, bring back or create the measures that D and W name; they stay in the drawing
    // even when the text does not parse.
    void Parse(TTermDrawing& drawing, const std::string& text);
    // Without a tree the status becomes empty and result is left alone; otherwise result gets
    // the value and the status tells whether an error was met on the way.
    void Evaluate(const TTermDrawing& drawing, double x, double& result);
    // Only for a valid term: the text becomes the printed tree, or empty when printing fails.
    void Regenerate(const TTermDrawing& drawing);
    void Clear();
    std::unique_ptr<TTerm> Copy() const;
    // A constant term scales with the drawing; any other is left unchanged.
    void Scale(double k);
    // Adds the parent list nodes that measure calls of older files lack.
    void CompleteParentLists(const TTermDrawing& drawing);
    // Enters (or removes) the owner in the children of every measure that the tree reads.
    void Register(TTermDrawing& drawing, std::int16_t owner) const;
    void Unregister(TTermDrawing& drawing, std::int16_t owner) const;
    // True when none of the measures that the tree reads carries the traversal mark.
    bool MeasuresUnmarked(const TTermDrawing& drawing) const;

    // Structural equality: brackets are not compared, measure calls by the objects they name.
    static bool Equal(const TTermNode* a, const TTermNode* b);

    const TTermNode* Root() const { return root_.get(); }
    TTermNode* Root() { return root_.get(); }
    const std::string& Text() const { return text_; }
    const std::string& ErrorText() const { return errorText_; }
    std::int16_t ErrorPosition() const { return errorPosition_; }
    TTermStatus Status() const { return status_; }

  private:
    std::unique_ptr<TTermNode> root_;
    std::string text_;
    std::string errorText_;
    std::int16_t errorPosition_ = 0;
    TTermStatus status_ = tsEmpty;
};

// Registers stream types 140 and 141; called once at start, before any stream is read.
void RegisterTermStreamTypes();

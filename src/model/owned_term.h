#pragma once
// The term that a term circle or term line owns, bound to its owner: the measures that the
// term reads hold the owner among their children, so that a changed measure recomputes it.

#include <memory>
#include <string>
#include <string_view>

#include "terms/term.h"

class TDrawing;

class TOwnedTerm {
  public:
    TOwnedTerm() = default;

    // Parses the text (which may bring measures into the drawing), regenerates it and enters
    // the owner in the children of every measure the term reads.
    void Bind(TDrawing& drawing, std::int16_t owner, const std::string& text);
    void Unbind(TDrawing& drawing, std::int16_t owner);
    // The value for x = 1; false when the term is not valid.
    bool Evaluate(TDrawing& drawing, double& value);
    bool MeasuresUnmarked(TDrawing& drawing) const;
    // Whether the candidate text (its first 80 characters) parses to a term equal to this one.
    bool SameAs(TDrawing& drawing, std::string_view candidate) const;
    // A constant term scales with the drawing.
    void Scale(double k);
    // The term in Put form, its text brought up to date from the tree first.
    void Store(TDrawing& drawing, TStream& s) const;
    // Reads the term in Put form; an absent term stays absent.
    bool Load(TStream& s);

    // The text printed from the tree with the current names of the objects it reads.
    std::string Text(TDrawing& drawing) const;
    TTerm* Term() const { return term_.get(); }

  private:
    std::unique_ptr<TTerm> term_;
};

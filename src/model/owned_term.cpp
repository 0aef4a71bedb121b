/*
 * Manages the one term an owner holds, from parsing and registration to evaluation, storing and
 * release. Bind and Unbind must be given the same owner number, since it is entered with the
 * measures and taken out again by it. Calls that need the drawing wrap it in a short-lived
 * TDrawingTerms.
 */
#include "model/owned_term.h"

#include "model/drawing.h"
#include "model/drawing_terms.h"
#include "platform/cp1252.h"
#include "terms/term_node.h"

void TOwnedTerm::Bind(TDrawing& drawing, std::int16_t owner, const std::string& text) {
    TDrawingTerms view(drawing);
    term_ = std::make_unique<TTerm>();
    term_->Parse(view, text);
    term_->Regenerate(view);
    term_->Register(view, owner);
}

void TOwnedTerm::Unbind(TDrawing& drawing, std::int16_t owner) {
    if (term_) {
        TDrawingTerms view(drawing);
        // Unregistering needs the term itself, so it comes before the reset.
        term_->Unregister(view, owner);
    }
    term_.reset();
}

bool TOwnedTerm::Evaluate(TDrawing& drawing, double& value) {
    if (!term_) {
        return false;
    }
    TDrawingTerms view(drawing);
    term_->Evaluate(view, 1, value);
    return term_->Status() == tsValid;
}

bool TOwnedTerm::MeasuresUnmarked(TDrawing& drawing) const {
    // Without a term there is no measure to wait for, so the answer is true.
    TDrawingTerms view(drawing);
    return !term_ || term_->MeasuresUnmarked(view);
}

bool TOwnedTerm::SameAs(TDrawing& drawing, std::string_view candidate) const {
    TDrawingTerms view(drawing);
    TTerm other;
    // The candidate is parsed into a local term that is never registered, so no owner is entered
    // for it.
    other.Parse(view, Utf8Left(candidate, 80));
    if (other.Status() != tsValid) {
        return false;
    }
    return TTerm::Equal(term_ ? term_->Root() : nullptr, other.Root());
}

void TOwnedTerm::Scale(double k) {
    if (term_) {
        term_->Scale(k);
    }
}

void TOwnedTerm::Store(TDrawing& drawing, TStream& s) const {
    if (term_) {
        TDrawingTerms view(drawing);
        term_->Regenerate(view);
    }
    Put(s, term_.get());
}

bool TOwnedTerm::Load(TStream& s) {
    term_ = GetAs<TTerm>(s);
    return s.Good();
}

std::string TOwnedTerm::Text(TDrawing& drawing) const {
    if (!term_) {
        return {};
    }
    term_->Regenerate(TDrawingTerms(drawing));
    return term_->Text();
}

/*
 * Keeps a list selection, the highlight in the drawing and the candidate vector in step. Entry
 * indices become object numbers in CandidateOf, which every other method goes through, so the
 * reversed order is defined in one place. The vector is held by reference and must outlive this
 * object; Okay and Cancel hand back their result by rewriting it.
 */
#include "construct/dialog_rules_choice.h"

#include "model/drawing.h"

TObjectChoice::TObjectChoice(TDrawing& drawing, std::vector<std::int16_t>& candidates)
    : drawing_(drawing), candidates_(candidates) {}

std::vector<std::string> TObjectChoice::Entries() const {
    std::vector<std::string> entries;
    for (int i = 0; i < static_cast<int>(candidates_.size()); ++i) {
        const TGeoObject* o = drawing_.ObjectByNumber(CandidateOf(i));
        entries.push_back(o && o->name ? *o->name : "(Namenlos)");
    }
    return entries;
}

// With candidates {4, 7, 9}, entry 0 reads index 3 - 1 - 0 = 2 and gives 9. An entry out of range
// gives 0, which Okay takes as no choice.
std::int16_t TObjectChoice::CandidateOf(int entry) const {
    const int count = static_cast<int>(candidates_.size());
    return entry >= 0 && entry < count ? candidates_[static_cast<std::size_t>(count - 1 - entry)]
                                       : 0;
}

void TObjectChoice::Open() {
    if (TGeoObject* o = drawing_.ObjectByNumber(CandidateOf(0))) {
        o->Highlight(false);
    }
}

void TObjectChoice::Select(int entry) {
    const std::int16_t chosen = CandidateOf(entry);
    // Unhighlighting reaches the children too, so the chosen object is marked last.
    for (int i = 0; i < drawing_.Count(); ++i) {
        TGeoObject* o = drawing_.At(i);
        if (o->IsShown() && o->Number() != chosen) {
            o->Unhighlight();
        }
    }
    if (TGeoObject* o = drawing_.ObjectByNumber(chosen); o && o->IsShown()) {
        o->Highlight(false);
    }
}

bool TObjectChoice::Okay(int entry) {
    const std::int16_t chosen = CandidateOf(entry);
    if (chosen == 0) {
        return false;
    }
    candidates_.assign(1, chosen);
    if (TGeoObject* o = drawing_.ObjectByNumber(chosen)) {
        o->Unhighlight();
    }
    return true;
}

void TObjectChoice::Cancel(int entry) {
    // The lookup has to come before clear(), because CandidateOf reads the vector.
    if (TGeoObject* o = drawing_.ObjectByNumber(CandidateOf(entry))) {
        o->Unhighlight();
    }
    candidates_.clear();
}

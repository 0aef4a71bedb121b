#pragma once
// The object variant of AUSWAHL ("Objekt auswählen") without its list box: the entries, the
// highlight that follows the selection, and what "&Okay" and "&Abbrechen" leave in the
// candidate list. Entry i (from 0) stands for candidate count − i, so the newest candidate
// comes first.

#include <cstdint>
#include <string>
#include <vector>

class TDrawing;

class TObjectChoice {
  public:
    TObjectChoice(TDrawing& drawing, std::vector<std::int16_t>& candidates);

    // Names from the last candidate to the first; "(Namenlos)" for an object without one.
    std::vector<std::string> Entries() const;
    std::int16_t CandidateOf(int entry) const;

    // Opening: entry 0 is selected and its object highlighted without its parents.
    void Open();
    // The drawing marks exactly the selected object: every other shown object loses its
    // highlight.
    void Select(int entry);
    // False when no entry is selected (the dialog stays open); otherwise the chosen object is
    // the only candidate left, and it is no longer highlighted.
    bool Okay(int entry);
    // No candidate is left, and the selected object is no longer highlighted.
    void Cancel(int entry);

  private:
    TDrawing& drawing_;
    std::vector<std::int16_t>& candidates_;
};

#pragma once
// Deriving a picked target from the start objects: the parents of the target are walked back
// until they reach start objects, and every object on the way becomes a step of the macro.

#include <cstdint>

class TDrawing;
class TMacro;
class TMacroStep;

// Role 2 for a picked target, 1 for an ancestor. Leaves −1 in the macro's error when the
// object cannot be derived and −2 when a start object is picked as a target.
void Derive(TMacro& macro, const TDrawing& drawing, std::int16_t x, std::int16_t role);

// A term may name only objects that the macro holds; the measure numbers of the recording
// drawing are cleared in the step's copy, since a run makes its own measures. A step without a
// term passes.
bool TermCheck(const TMacro& macro, TMacroStep& step);

#pragma once
// Building the construction and target steps of a macro on the start objects that the steps'
// NewNum name: parents are translated from the recording drawing's numbers, equivalent objects
// are reused, and the rest is constructed by kind, hidden for intermediate steps.

#include <cstdint>
#include <string>

class TDrawing;
class TMacro;
class TMacroStep;

// How many new objects a run may make at most: one per step after the start objects, and an
// angle and its measure per measure call of a step's term.
int NumbersNeeded(const TMacro& macro);

// Leaves the result in the macro's error (0, −3 or −4) and returns it. Objects built before a
// failure stay in the drawing.
std::int16_t Execute(TMacro& macro, TDrawing& drawing);

// The step's term with every measure call naming the new objects, printed from the drawing;
// empty when it does not print. False (error −4) when a measure call has no parent list.
bool TransferTerm(const TMacro& macro, const TMacroStep& step, TDrawing& drawing,
                  std::string& text);

#pragma once
// Drawing a whole drawing into a context, and finding the object under the mouse.

#include <cstdint>

class TDC;
class TDrawing;

// Draws every active object into dc, which is the current output meanwhile.
void DrawAll(TDrawing& drawing, TDC& dc);

// The number of the displayable object within the catch range that is preferred: points over
// everything, then segments over the other kinds, lower kinds over higher, and of equal kinds
// the newest. −1 when there is none.
std::int16_t PickNearest(TDrawing& drawing, int x, int y);

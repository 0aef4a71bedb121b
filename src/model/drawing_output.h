#pragma once
// Drawing a whole drawing into a context, and finding the object under the mouse.

#include <cstdint>
#include <functional>

class TDC;
class TDrawing;

// Draws every active object into dc, which is the current output meanwhile. stop is asked
// before each object; false when it ended the drawing early.
bool DrawAll(TDrawing& drawing, TDC& dc, const std::function<bool()>& stop = {});

// The number of the displayable object within the catch range that is preferred: points over
// everything, then segments over the other kinds, lower kinds over higher, and of equal kinds
// the newest. −1 when there is none.
std::int16_t PickNearest(TDrawing& drawing, int x, int y);

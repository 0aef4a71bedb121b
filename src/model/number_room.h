#pragma once
// The one refusal of a step that would need more object numbers than the drawing has left.

class TDrawing;
class TMessageBox;

// Whether count more objects can be made; otherwise tells the user so.
bool RoomForObjects(const TDrawing& drawing, TMessageBox& messages, int count);

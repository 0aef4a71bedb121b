#pragma once
// Binding base points to lines and circles, releasing them, and fixing points to the
// coordinate system.

#include <cstdint>

class TDrawing;
class TMessageBox;

// Whether the point q may be made to depend on the object p. A dependence that exists only
// through q's binding to a line or circle is removed by releasing that binding (message 531).
bool MayDependOn(TDrawing& drawing, TMessageBox& messages, std::int16_t q, std::int16_t p);

// Binds the base point to the line or circle: it moves onto it and its dependants follow.
// Refused with 536 when the line depends on the point and with 571 when the point hangs on a
// fixed-length segment; false then.
bool BindPoint(TDrawing& drawing, TMessageBox& messages, std::int16_t point, std::int16_t line);
// A bound base point becomes free where it stands.
void ReleasePoint(TDrawing& drawing, std::int16_t point);
// A base point becomes a point with fixed coordinates at its place, and back.
void FixPoint(TDrawing& drawing, std::int16_t point);
void UnfixPoint(TDrawing& drawing, std::int16_t point);
// A base point is fixed first; then the point moves to the nearest grid point.
void MoveToGridPoint(TDrawing& drawing, std::int16_t point);

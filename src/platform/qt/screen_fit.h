#pragma once
// Windows the program places stay inside the screen area that panels leave free.

class QRect;
class QWidget;

// The frame moved (and, when larger, shrunk) into the available area.
QRect FitIntoArea(const QRect& frame, const QRect& area);

// Moves a window so that its frame lies in the available area of its screen.
void KeepOnScreen(QWidget& window);

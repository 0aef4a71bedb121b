#pragma once
// The part of the drawing window that the figure covers.

#include "platform/types.h"

class TDrawing;

// The smallest box, in window pixels, around everything the window shows of the drawing,
// texts and frames included; empty when the window stays white.
TRect FigureBox(TDrawing& drawing);

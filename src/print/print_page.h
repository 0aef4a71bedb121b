#pragma once
// What a print job draws, on the printer and in the preview alike.

#include <functional>

class TDC;
class TDrawing;

// The figure placed as the print settings say and, when they ask for it, the numbered
// construction description: below the figure on portrait paper, else on pages of its own.
// newPage starts the next page; stop is asked between objects and lines. False when stop
// ended the printout early or no further page could be started.
bool DrawPrintPages(TDrawing& drawing, TDC& dc, const std::function<bool()>& newPage,
                    const std::function<bool()>& stop);

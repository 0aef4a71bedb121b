#pragma once
// What drawings of older files lack, added after they were read: the own-line state of
// distance measures (up to 1.1), known common points and the coordinate system (up to 1.2),
// the parent lists of measure calls in terms (1.3). Rescaling is not part of it.

#include <string>

class TDrawing;

void UpgradeDrawing(TDrawing& drawing, const std::string& header);

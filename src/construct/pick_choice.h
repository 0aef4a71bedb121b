#pragma once
// Which of the objects under the mouse a click takes.

#include <cstdint>

class TConstructDialogs;
class TDrawing;
struct THitList;

// The class order that prefers points over segments over other objects: 10 points, 20
// segments, 30 other lines, 40 circles, angles and the rest below 70, 70 labels and text
// boxes, 81 distance measures, 82 angle measures.
int ClassOrder(int kind);

// The pick of a click in a command mode. In modes 112 and 119 a single hit of the smallest
// class order wins; otherwise several hits are offered in AUSWAHL, whose cancel leaves none.
// The hit list keeps only what was chosen; 0 when nothing is. asked tells whether AUSWAHL was
// shown.
std::int16_t ChoosePick(TDrawing& drawing, THitList& hits, int mode, TConstructDialogs& dialogs,
                        bool& asked);

// The object a double click acts on: the smallest kind among the shown objects within the
// catch range, newest first on equal kinds, except that a segment beats every kind from 30 on
// and nothing from 30 on beats a segment. 0 for none.
std::int16_t ObjectAt(TDrawing& drawing, int x, int y);

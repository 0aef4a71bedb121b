#pragma once
// The pen and brush tables of the current drawing with the indices of their state styles,
// which the drawing code reads. Replaced together with the drawing.

#include <cstdint>

#include "styles/brushtable.h"
#include "styles/pentable.h"

// Where a table keeps its fixed state styles.
struct TStateStyles {
    std::int16_t first = 0;       // also the fallback for indices out of range
    std::int16_t shown = 0;       // hidden objects shown for a while
    std::int16_t highlight = 0;   // highlighted objects and macro targets
    std::int16_t macroStart = 0;  // start objects of a macro being recorded
};

class TStyleTables {
  public:
    TStyleTables();

    TPenTable pens;
    TBrushTable brushes;
    TStateStyles penStates;
    TStateStyles brushStates;
};

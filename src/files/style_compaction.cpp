/*
 * Collects the addresses of the pen and brush indices of all objects and hands them to the tables,
 * which can then renumber the objects in place while dropping entries.
 */
#include "files/style_compaction.h"

#include <cstdint>
#include <vector>

#include "model/drawing.h"
#include "styles/styletables.h"

void CompactStyles(TDrawing& drawing, TStyleTables& styles) {
    std::vector<std::int16_t*> pens;
    std::vector<std::int16_t*> brushes;
    pens.reserve(static_cast<std::size_t>(drawing.Count()));
    brushes.reserve(static_cast<std::size_t>(drawing.Count()));
    for (int i = 0; i < drawing.Count(); ++i) {
        pens.push_back(&drawing.At(i)->pen);
        brushes.push_back(&drawing.At(i)->brush);
    }
    styles.pens.Compact(pens);
    styles.brushes.Compact(brushes);
}

/*
 * Fills a new brush table with its four solid state brushes, or loads one from a stream, and turns
 * colour indices into colours before searching for a brush.
 */
#include "styles/brushtable.h"

#include "styles/colours.h"

TBrushTable::TBrushTable() {
    for (int colour : {0, 1, 7, 3}) {
        Append(TBrushStyle(BS_SOLID, ColourValue(colour), 0));
    }
}

std::unique_ptr<TStreamable> TBrushTable::Load(TStream& s) {
    // Starts empty, since the default constructor would already append the four fixed brushes.
    std::unique_ptr<TBrushTable> table(new TBrushTable(TEmpty{}));
    if (!table->LoadEntries(s)) {
        return nullptr;
    }
    table->MacroStartEntry().Renew(ColourValue(3));
    return table;
}

std::int16_t TBrushTable::BrushIndex(int colour, std::uint16_t style, std::int16_t hatch) {
    return FindOrAppend(TBrushStyle(style, ColourValue(colour), hatch));
}

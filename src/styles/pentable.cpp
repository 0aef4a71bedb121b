/*
 * Builds the pen table new with its four state pens or loads it from a stream, and finds or adds
 * pens by description.
 */
#include "styles/pentable.h"

#include "styles/colours.h"

TPenTable::TPenTable() {
    // The order is fixed: the last of these four is the one MacroStartEntry returns.
    Append(TPenStyle(PS_SOLID, 0, 0, ColourValue(0)));
    Append(TPenStyle(PS_DASH, 0, 0, ColourValue(1)));
    Append(TPenStyle(PS_DASH, 3, 3, ColourValue(7)));
    Append(TPenStyle(PS_SOLID, 3, 3, ColourValue(3)));
}

std::unique_ptr<TStreamable> TPenTable::Load(TStream& s) {
    std::unique_ptr<TPenTable> table(new TPenTable(TEmpty{}));
    if (!table->LoadEntries(s)) {
        return nullptr;
    }
    // LoadEntries has made sure of at least four entries, none absent, so the fourth can be
    // changed here.
    table->MacroStartEntry().Renew(ColourValue(3), 3);
    return table;
}

std::int16_t TPenTable::PenIndex(int colour, std::int16_t style, std::int16_t widthX,
                                 std::int16_t widthY) {
    return FindOrAppend(TPenStyle(style, widthX, widthY, ColourValue(colour)));
}

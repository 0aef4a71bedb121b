/*
 * Registers the Load function of each style class under its stream type number, entries as well as
 * tables; the six numbers, 143, 144, 147, 148, 150 and 151, must stay distinct.
 */
#include "styles/streamtypes.h"

#include "styles/brushtable.h"
#include "styles/fonttable.h"
#include "styles/pentable.h"

void RegisterStyleStreamTypes() {
    RegisterStreamType(TFontEntry::streamType, &TFontEntry::Load);
    RegisterStreamType(TFontTable::streamType, &TFontTable::Load);
    RegisterStreamType(TPenTable::streamType, &TPenTable::Load);
    RegisterStreamType(TBrushTable::streamType, &TBrushTable::Load);
    RegisterStreamType(TPenStyle::streamType, &TPenStyle::Load);
    RegisterStreamType(TBrushStyle::streamType, &TBrushStyle::Load);
}

/*
 * Loads the table through its entry collection; a failed load yields null.
 */
#include "styles/fonttable.h"

std::unique_ptr<TStreamable> TFontTable::Load(TStream& s) {
    auto table = std::make_unique<TFontTable>();
    if (!table->entries.Load(s)) {
        return nullptr;
    }
    return table;
}

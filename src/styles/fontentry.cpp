/*
 * Reads and writes a font record as 50 raw bytes and one more, without interpreting them; a failed
 * read yields null.
 */
#include "styles/fontentry.h"

std::unique_ptr<TStreamable> TFontEntry::Load(TStream& s) {
    auto entry = std::make_unique<TFontEntry>();
    s.ReadBytes(entry->description.data(), entry->description.size());
    entry->extra = s.ReadByte();
    if (!s.Good()) {
        return nullptr;
    }
    return entry;
}

void TFontEntry::Store(TStream& s) const {
    s.WriteBytes(description.data(), description.size());
    s.WriteByte(extra);
}

#pragma once
// The font table: created empty at start and never filled; only read from streams that hold
// one.

#include <cstdint>
#include <memory>

#include "platform/streamable.h"
#include "styles/fontentry.h"

class TFontTable : public TStreamable {
  public:
    static constexpr std::int16_t streamType = 144;

    static std::unique_ptr<TStreamable> Load(TStream& s);

    std::int16_t StreamType() const override { return streamType; }
    void Store(TStream& s) const override { entries.Store(s); }

    TCollection<TFontEntry> entries;
};

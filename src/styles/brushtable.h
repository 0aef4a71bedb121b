#pragma once
// The brush table: objects name their brush by a 1-based index into it.

#include <cstdint>
#include <memory>

#include "styles/brushstyle.h"
#include "styles/styletable.h"

class TBrushTable : public TStyleTable<TBrushStyle> {
  public:
    static constexpr std::int16_t streamType = 148;

    // A new table holds the four fixed state brushes.
    TBrushTable();
    // After the collection load the macro start brush is made blue again, whatever the file
    // holds.
    static std::unique_ptr<TStreamable> Load(TStream& s);

    std::int16_t StreamType() const override { return streamType; }

    // The first brush of this description; a new one is appended when there is none.
    std::int16_t BrushIndex(int colour, std::uint16_t style, std::int16_t hatch);
    const TLogBrush& BrushHandle(int index) const { return Entry(index).Handle(); }

  private:
    struct TEmpty {};
    explicit TBrushTable(TEmpty) {}
};

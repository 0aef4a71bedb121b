#pragma once
// The pen table: objects name their pen by a 1-based index into it.

#include <cstdint>
#include <memory>

#include "styles/penstyle.h"
#include "styles/styletable.h"

class TPenTable : public TStyleTable<TPenStyle> {
  public:
    static constexpr std::int16_t streamType = 147;

    // A new table holds the four fixed state pens.
    TPenTable();
    // After the collection load the macro start pen is made blue and 3 wide again, whatever
    // the file holds.
    static std::unique_ptr<TStreamable> Load(TStream& s);

    std::int16_t StreamType() const override { return streamType; }

    // The first pen of this description; a new one is appended when there is none.
    std::int16_t PenIndex(int colour, std::int16_t style, std::int16_t widthX, std::int16_t widthY);
    const TLogPen& PenHandle(int index) const { return Entry(index).Handle(); }

  private:
    struct TEmpty {};
    explicit TPenTable(TEmpty) {}
};

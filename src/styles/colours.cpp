/*
 * Looks up table colours and moves a colour through a stream as two 16-bit halves, low half first:
 * 0x004FDFFF goes out as 0xDFFF, then 0x004F.
 */
#include "styles/colours.h"

TColorRef ColourValue(int index) {
    if (index < 0 || index >= static_cast<int>(ColourTable.size())) {
        return ColourTable[0];
    }
    return ColourTable[static_cast<std::size_t>(index)];
}

void WriteColour(TStream& s, TColorRef colour) {
    s.WriteUint16(static_cast<std::uint16_t>(colour & 0xFFFF));
    s.WriteUint16(static_cast<std::uint16_t>(colour >> 16));
}

TColorRef ReadColour(TStream& s) {
    // Read in a statement of its own, because the operands of | have no fixed order of evaluation.
    const TColorRef low = s.ReadUint16();
    return low | static_cast<TColorRef>(s.ReadUint16()) << 16;
}

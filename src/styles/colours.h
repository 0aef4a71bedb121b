#pragma once
// The fixed colour table; objects hold an index into it.

#include <array>

#include "platform/stream.h"
#include "platform/types.h"

constexpr std::array<TColorRef, 9> ColourTable = {
    RGB(0, 0, 0),      RGB(192, 192, 192), RGB(255, 0, 0),   RGB(0, 0, 255),     RGB(255, 223, 79),
    RGB(201, 25, 255), RGB(165, 100, 48),  RGB(25, 207, 25), RGB(255, 255, 255),
};

// A colour index from a damaged file may lie outside the table; it shows black.
TColorRef ColourValue(int index);

// The four bytes red, green, blue and the fourth as the file holds it.
void WriteColour(TStream& s, TColorRef colour);
TColorRef ReadColour(TStream& s);

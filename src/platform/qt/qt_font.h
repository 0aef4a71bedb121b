#pragma once
// Logical fonts and colours of the drawing code as Qt values.

#include <QColor>
#include <QFont>

#include "platform/dc.h"

// A font whose character cell (ascent + descent) is the logical height; a negative height is
// the em size. Unsmoothed, as the program's pictures are.
QFont FontFromLogFont(const TLogFont& font);

inline QColor ColourFromRef(TColorRef c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

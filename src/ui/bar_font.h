#pragma once
// Fonts of the status bar, the toolbar tabs and the tool tip.

#include <QFont>

#include "platform/dc.h"

// The font whose character cell is the given height in pixels, like the logical fonts of the
// old program; the face name is matched by fontconfig.
QFont BarFont(const TLogFont& font);

// Whether the description can make a font.
bool IsUsableFont(const TLogFont& font);

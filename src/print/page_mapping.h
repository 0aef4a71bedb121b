#pragma once
// Where a drawing lands on the printed page: the isotropic mapping that keeps a screen
// centimetre printScale centimetres long, the margins, and the clip rectangle (the upper half
// of a portrait page).

#include "platform/types.h"

// The printable page in printer pixels and its size in millimetres.
struct TPageCaps {
    int horzRes = 0;
    int vertRes = 0;
    double horzSizeMm = 0;
    double vertSizeMm = 0;
};

// device = viewportOrg + logical × viewportExt / windowExt; the clip rectangle is in device
// units.
struct TPageMapping {
    TSize windowExt;
    TSize viewportExt;
    TPoint viewportOrg;
    TRect clip;
    friend bool operator==(const TPageMapping&, const TPageMapping&) = default;
};

TPageMapping PageMapping(const TPageCaps& page, double printScale, double printMargin,
                         double pixelsPerCm);

enum class TPagePlacement : int { TrueSize = 0, FitToPage = 1, Centred = 2 };

// The printable page inside the margins, in printer pixels.
TRect MarginArea(const TPageCaps& page, double printMargin);

// The figure (its box in window pixels) in area (printer pixels): at true size from the corner
// as above, scaled to fill the area, or at true size; the last two centred in the area.
TPageMapping PlacedPageMapping(const TPageCaps& page, TPagePlacement placement, double printScale,
                               double printMargin, double pixelsPerCm, const TRect& figure,
                               const TRect& area);

// The clip rectangle in logical units (window pixels of the drawing).
TRect LogicalClip(const TPageMapping& mapping);

#pragma once
// The part of the drawing window that is copied or exported, and the size of its picture.

#include "platform/types.h"

// In window pixels; the extents are never negative.
struct TExportRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    friend bool operator==(const TExportRect&, const TExportRect&) = default;
};

// A fixed selection rectangle: the corner where it was started and the opposite one.
struct TFixedSelection {
    TPoint anchor;
    TPoint corner;
};

// Inside the frame of the fixed selection, without its one-pixel border; without one the
// whole client area. A selection drawn leftwards or upwards gives the same pixels as its
// mirror image, not a mirrored copy.
TExportRect ExportRect(const TFixedSelection* fixed, TSize client);

// The picture's size in hundredths of a millimetre, so that it keeps its size in centimetres.
TSize PictureExtent(const TExportRect& rect, double pixelsPerCm);

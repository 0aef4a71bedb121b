/*
 * Turns a fixed selection into the area inside its frame, and a pixel area into a picture size in
 * hundredths of a millimetre. Without a selection the whole client area is taken.
 */
#include "files/export_rect.h"

#include <cmath>

namespace {

// One axis: the inner edge next to the anchor and the signed extent between the frame lines.
void Inside(int anchor, int corner, int& origin, int& extent) {
    // Pulls in either direction give the same area: 10 to 20 yields origin 11 and extent 8. From
    // 20 to 10 the extent goes from -10 to -8 and the origin from 18 to 18 - 8 + 1 = 11.
    extent = corner - anchor;
    if (extent > 0) {
        origin = anchor + 1;
        extent -= 2;
    } else {
        origin = anchor - 2;
        extent += 2;
    }
    if (extent < 0) {
        origin += extent + 1;
        extent = -extent;
    }
}

int Hundredths(int pixels, double pixelsPerCm) {
    // One centimetre is 1000 units, so 100 pixels at 40 per centimetre give 2500. The resolution
    // must not be 0.
    return static_cast<int>(std::lround(1000.0 / pixelsPerCm * pixels));
}

}  // namespace

TExportRect ExportRect(const TFixedSelection* fixed, TSize client) {
    if (!fixed) {
        return {0, 0, client.cx, client.cy};
    }
    TExportRect r;
    Inside(fixed->anchor.x, fixed->corner.x, r.x, r.w);
    Inside(fixed->anchor.y, fixed->corner.y, r.y, r.h);
    return r;
}

TSize PictureExtent(const TExportRect& rect, double pixelsPerCm) {
    return {Hundredths(rect.w, pixelsPerCm), Hundredths(rect.h, pixelsPerCm)};
}

/*
 * Computes how window pixels map to printer pixels. PageMapping gives the true-size mapping from
 * the margin corner, PlacedPageMapping starts from it and may rescale and centre the figure, and
 * LogicalClip runs the finished mapping backwards to find which window area the clip shows. The
 * scale is held as viewport extent over a fixed window extent of 1000.
 */
#include "print/page_mapping.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kWindowExtent = 1000;

int Round(double v) {
    return static_cast<int>(std::lround(v));
}

}  // namespace

TPageMapping PageMapping(const TPageCaps& page, double printScale, double printMargin,
                         double pixelsPerCm) {
    TPageMapping m;
    const int mx = Round(page.horzRes * printMargin / 100);
    const int my = Round(page.vertRes * printMargin / 100);
    m.windowExt = {kWindowExtent, kWindowExtent};
    // Printer pixels per centimetre over window pixels per centimetre, times 1000. With 4800
    // pixels on 200 mm, 40 window pixels per cm and scale 1, this is 240 / 40 * 1000 = 6000, six
    // printer pixels for each window pixel.
    int vx = Round(printScale * (page.horzRes * 10 / page.horzSizeMm) / pixelsPerCm * 1000);
    int vy = Round(printScale * (page.vertRes * 10 / page.vertSizeMm) / pixelsPerCm * 1000);
    // Isotropic: both axes take the smaller scale, so that circles stay round.
    if (std::abs(vx) < std::abs(vy)) {
        // Only the magnitude is taken over; each axis keeps its own sign.
        vy = vy < 0 ? -std::abs(vx) : std::abs(vx);
    } else {
        vx = vx < 0 ? -std::abs(vy) : std::abs(vy);
    }
    m.viewportExt = {vx, vy};
    if (page.horzSizeMm < page.vertSizeMm) {
        m.viewportOrg = {mx, my / 2};
        // On a portrait page the vertical margin is halved with the page: 6000 rows and a margin
        // of 300 give a clip from 150 to 2850.
        m.clip = {mx, my / 2, page.horzRes - mx, page.vertRes / 2 - my / 2};
    } else {
        m.viewportOrg = {mx, my};
        m.clip = {mx, my, page.horzRes - mx, page.vertRes - my};
    }
    return m;
}

TRect MarginArea(const TPageCaps& page, double printMargin) {
    const int mx = Round(page.horzRes * printMargin / 100);
    const int my = Round(page.vertRes * printMargin / 100);
    return {mx, my, page.horzRes - mx, page.vertRes - my};
}

TPageMapping PlacedPageMapping(const TPageCaps& page, TPagePlacement placement, double printScale,
                               double printMargin, double pixelsPerCm, const TRect& figure,
                               const TRect& area) {
    TPageMapping m = PageMapping(page, printScale, printMargin, pixelsPerCm);
    if (placement == TPagePlacement::TrueSize || figure.Width() <= 0 || figure.Height() <= 0) {
        return m;
    }
    m.clip = area;
    double k = static_cast<double>(m.viewportExt.cx) / kWindowExtent;
    if (placement == TPagePlacement::FitToPage) {
        // The smaller ratio lets the whole figure fit: 500 by 500 in an area of 2000 by 3000 gives
        // 4 and 6, so 4 is used. The print scale plays no part here.
        k = std::min(static_cast<double>(area.Width()) / figure.Width(),
                     static_cast<double>(area.Height()) / figure.Height());
        m.viewportExt = {Round(k * kWindowExtent), Round(k * kWindowExtent)};
        // Taken back from the rounded extent, so that centring uses the scale that is really
        // applied.
        k = static_cast<double>(m.viewportExt.cx) / kWindowExtent;
    }
    // Puts the figure's centre on the area's centre. For an area from 0 to 1000, a figure from 100
    // to 300 and k = 2, the origin is 500 - 400 = 100, and the figure lands on 300 to 700.
    m.viewportOrg = {
        Round((area.left + area.right) / 2.0 - (figure.left + figure.right) / 2.0 * k),
        Round((area.top + area.bottom) / 2.0 - (figure.top + figure.bottom) / 2.0 * k)};
    return m;
}

TRect LogicalClip(const TPageMapping& m) {
    const auto lx = [&](int x) {
        return static_cast<int>(std::floor(static_cast<double>(x - m.viewportOrg.x) *
                                           m.windowExt.cx / m.viewportExt.cx));
    };
    const auto ly = [&](int y) {
        return static_cast<int>(std::floor(static_cast<double>(y - m.viewportOrg.y) *
                                           m.windowExt.cy / m.viewportExt.cy));
    };
    return {lx(m.clip.left), ly(m.clip.top), lx(m.clip.right), ly(m.clip.bottom)};
}

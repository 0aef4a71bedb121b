/*
 * Draws lines, circles and rectangles on the context's output and supplies two pieces of frame
 * geometry. In print style, broken lines are cut into single strokes here: DrawLine sends each
 * dash through PlainLine, DrawRect builds its sides from DrawLine, and DrawCircle makes separate
 * arcs. Otherwise the shape goes to the device context in one call. PlainLine may first shorten a
 * line with ClipSegment, and without a device context nothing is drawn.
 */
#include "model/render.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "model/geometry.h"
#include "model/model_context.h"
#include "settings/display_settings.h"

namespace {

// Broken-line patterns in units of 0.4 cm (pattern 1) and 0.1 cm (pattern 2).
struct TPattern {
    double unitCm;
    // Dash and gap count units: pattern 1 has dashes of 0.4 cm and gaps of 0.2 cm, pattern 2
    // dashes of 0.05 cm and gaps of 0.1 cm.
    double dash;
    double gap;
};

const TPattern* PatternOf(int lineStyle) {
    static const TPattern patterns[2] = {{0.4, 1.0, 0.5}, {0.1, 0.5, 1.0}};
    return (lineStyle == 1 || lineStyle == 2) ? &patterns[lineStyle - 1] : nullptr;
}

void PlainLine(TModelContext& ctx, TRealPoint a, TRealPoint b) {
    TDC* dc = ctx.output.dc;
    if (!dc) {
        return;
    }
    // Clipping works on the real coordinates before DeviceCoord, so the far ends of a long line
    // are cut off first.
    if (ctx.Settings().internalClipping) {
        const TClip clip = ClipSegment(ctx.ClientRect(), a, b);
        if (!clip.visible) {
            return;
        }
        // Only an end outside the window is replaced; an end inside keeps its exact coordinates.
        if (clip.okP) {
            a = clip.p;
        }
        if (clip.okQ) {
            b = clip.q;
        }
    }
    dc->MoveTo(DeviceCoord(a.x), DeviceCoord(a.y));
    dc->LineTo(DeviceCoord(b.x), DeviceCoord(b.y));
}

}  // namespace

void DrawLine(TModelContext& ctx, TRealPoint a, TRealPoint b) {
    const TPattern* pattern =
        ctx.output.printStyleLines ? PatternOf(ctx.output.brokenPattern) : nullptr;
    if (!pattern) {
        PlainLine(ctx, a, b);
        return;
    }
    const double length = Distance(a, b);
    // The function at divides by length, so a line of practically no length has to stop here.
    if (length < Epsilon) {
        return;
    }
    const double unit = pattern->unitCm * ctx.pixelsPerCm;
    auto at = [&](double t) {
        return TRealPoint{a.x + (b.x - a.x) * t / length, a.y + (b.y - a.y) * t / length};
    };
    // The first dash always covers one unit; then gaps and dashes alternate.
    double t = 0;
    double step = 1.0;
    bool dash = true;
    // With pattern 2 at 100 pixels per cm the unit is 10. A line of length 30 gets dashes from 0
    // to 10 and from 20 to 25; the next gap would end at 35, so the loop returns without another
    // stroke.
    while (true) {
        const double end = t + step * unit;
        if (end > length) {
            if (dash) {
                // A dash that would run past the end is shortened to finish exactly at b.
                PlainLine(ctx, at(t), b);
            }
            return;
        }
        if (dash) {
            PlainLine(ctx, at(t), at(end));
        }
        t = end;
        dash = !dash;
        step = dash ? pattern->dash : pattern->gap;
    }
}

void DrawCircle(TModelContext& ctx, TRealPoint c, double rx, double ry) {
    TDC* dc = ctx.output.dc;
    if (!dc) {
        return;
    }
    // The sum covers centre and radii together: a centre at (10000, 10000) with both radii 4000
    // gives 28000, so nothing is drawn.
    if (std::fabs(c.x) + std::fabs(c.y) + std::fabs(rx) + std::fabs(ry) >= 27767) {
        return;
    }
    const int left = DeviceCoord(c.x - rx);
    const int top = DeviceCoord(c.y - ry);
    const int right = DeviceCoord(c.x + rx);
    const int bottom = DeviceCoord(c.y + ry);
    const TPattern* pattern =
        ctx.output.printStyleCircles ? PatternOf(ctx.output.brokenPattern) : nullptr;
    if (pattern && rx >= Epsilon) {
        // Dividing a length by the radius gives an angle in radians: 0.4 cm at 50 pixels per cm on
        // a radius of 100 is 20 / 100 = 0.2.
        const double unit = pattern->unitCm * ctx.pixelsPerCm / rx;
        // Arc needs only the directions of its ends, so each is given as a point far out on the
        // ray. The sine is subtracted because y grows downwards on the screen.
        auto ray = [&](double angle) {
            return DevicePoint({c.x + 5000 * std::cos(angle), c.y - 5000 * std::sin(angle)});
        };
        const double full = 2 * std::numbers::pi;
        for (double from = 0; from < full;) {
            // The last dash is cut at the full turn so that it does not run into the first.
            const double to = std::min(from + pattern->dash * unit, full);
            const TPoint p = ray(from);
            const TPoint q = ray(to);
            dc->Arc(left, top, right, bottom, p.x, p.y, q.x, q.y);
            from = to + pattern->gap * unit;
        }
        return;
    }
    ctx.SelectNullBrush();
    dc->Ellipse(left, top, right, bottom);
}

void DrawRect(TModelContext& ctx, int x1, int y1, int x2, int y2) {
    if (ctx.output.printStyleLines && PatternOf(ctx.output.brokenPattern)) {
        const TRealPoint corners[4] = {{static_cast<double>(x1), static_cast<double>(y1)},
                                       {static_cast<double>(x2), static_cast<double>(y1)},
                                       {static_cast<double>(x2), static_cast<double>(y2)},
                                       {static_cast<double>(x1), static_cast<double>(y2)}};
        for (int i = 0; i < 4; ++i) {
            // Each side starts with a fresh dash at its corner, and the modulo leads the fourth
            // side back to corner 0.
            DrawLine(ctx, corners[i], corners[(i + 1) % 4]);
        }
        return;
    }
    if (ctx.output.dc) {
        ctx.output.dc->Rectangle(x1, y1, x2, y2);
    }
}

TClip ClipSegment(const TRect& rect, TRealPoint a, TRealPoint b) {
    TClip clip;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    double t0 = 0;
    double t1 = 1;
    // Liang–Barsky: each border cuts the parameter range of the part inside.
    const double pv[4] = {-dx, dx, -dy, dy};
    const double qv[4] = {a.x - rect.left, rect.right - a.x, a.y - rect.top, rect.bottom - a.y};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to a border never crosses it: it lies wholly outside when qv is
        // negative, and otherwise this border sets no limit.
        if (std::fabs(pv[i]) < Epsilon) {
            if (qv[i] < 0) {
                return clip;
            }
            continue;
        }
        // A negative pv means the segment comes in across this border and raises t0; a positive
        // one means it goes out and lowers t1. From x = -10 to x = 30 between borders at 0 and 20,
        // t0 = -10 / -40 = 0.25 and t1 = 30 / 40 = 0.75.
        const double t = qv[i] / pv[i];
        if (pv[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) {
            return clip;
        }
    }
    clip.visible = true;
    if (t0 > 0) {
        clip.p = {a.x + t0 * dx, a.y + t0 * dy};
        clip.okP = true;
    }
    if (t1 < 1) {
        clip.q = {a.x + t1 * dx, a.y + t1 * dy};
        clip.okQ = true;
    }
    return clip;
}

// Each midpoint replaces the end on its own side, so the border stays between the two. With the
// left border at 24, outside x = 0 and inside x = 40 on one row, the midpoints 20, 30 and 25 leave
// 20 and 25, and 20 is returned.
TPoint LeaderEnd(const TRect& rect, TPoint outside, TPoint inside) {
    // Each halving at least halves the larger difference: 32 steps cover any int distance.
    for (int step = 0; step < 32 && std::abs(static_cast<long long>(outside.x) - inside.x) +
                                            std::abs(static_cast<long long>(outside.y) - inside.y) >
                                        7;
         ++step) {
        // The sums are formed in long long because two large int coordinates could overflow.
        const TPoint mid{static_cast<int>((static_cast<long long>(outside.x) + inside.x) / 2),
                         static_cast<int>((static_cast<long long>(outside.y) + inside.y) / 2)};
        if (rect.Contains(mid)) {
            inside = mid;
        } else {
            outside = mid;
        }
    }
    return outside;
}

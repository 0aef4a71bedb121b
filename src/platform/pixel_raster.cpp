#include "platform/pixel_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>

#include "platform/dc.h"

void TRunList::AddPixel(int x, int y) {
    if (!runs_.empty()) {
        TRun& last = runs_.back();
        if (last.h == 1 && last.y == y) {
            if (x == last.x + last.w) {
                ++last.w;
                return;
            }
            if (x == last.x - 1) {
                --last.x;
                ++last.w;
                return;
            }
        }
        if (last.w == 1 && last.x == x) {
            if (y == last.y + last.h) {
                ++last.h;
                return;
            }
            if (y == last.y - 1) {
                --last.y;
                ++last.h;
                return;
            }
        }
    }
    runs_.push_back({x, y, 1, 1});
}

void TRunList::Add(const TRun& run) {
    if (run.w > 0 && run.h > 0) {
        runs_.push_back(run);
    }
}

namespace {

__extension__ typedef __int128 TWide;

long long CeilDiv(TWide a, TWide b) {
    return static_cast<long long>(a >= 0 ? (a + b - 1) / b : -((-a) / b));
}

// A line walked along its major axis, one pixel per step; the minor coordinate moves by one
// whenever the error term turns positive.
struct TLineWalk {
    long long major, minor;  // lengths along the axes, major >= minor
    long long m0, n0;        // start on the major and the minor axis
    int sm, sn;              // directions

    // Minor steps taken before pixel i: the walk rounds i * minor / major, halves down.
    long long Steps(long long i) const {
        return CeilDiv(TWide(2) * minor * i - major, TWide(2) * major);
    }
    // The first pixel in lo..hi whose minor steps reach k, hi when none does.
    long long FirstReaching(long long k, long long lo, long long hi) const {
        while (lo < hi) {
            const long long mid = lo + (hi - lo) / 2;
            if (Steps(mid) >= k) {
                hi = mid;
            } else {
                lo = mid + 1;
            }
        }
        return lo;
    }
    // The pixels i with from <= m0 + sm * i < to.
    void Range(long long from, long long to, long long& lo, long long& hi) const {
        if (sm > 0) {
            lo = std::max(lo, from - m0);
            hi = std::min(hi, to - m0);
        } else {
            lo = std::max(lo, m0 - to + 1);
            hi = std::min(hi, m0 - from + 1);
        }
    }
};

}  // namespace

void RasterLine(int x0, int y0, int x1, int y1, TPenPattern& pen, TRunList& out,
                const TRasterClip& clip) {
    const long long dx = std::llabs(static_cast<long long>(x1) - x0);
    const long long dy = std::llabs(static_cast<long long>(y1) - y0);
    const bool alongX = dx >= dy;
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    const TLineWalk w =
        alongX ? TLineWalk{dx, dy, x0, y0, sx, sy} : TLineWalk{dy, dx, y0, x0, sy, sx};
    if (w.major == 0) {
        return;
    }
    // The visible pixels are one run of steps: the major coordinate is linear in the step and
    // the minor one monotonic, so the ends follow from the walk's closed form.
    long long lo = 0;
    long long hi = w.major;
    w.Range(alongX ? clip.left : clip.top, alongX ? clip.right : clip.bottom, lo, hi);
    const long long nFrom = alongX ? clip.top : clip.left;
    const long long nTo = alongX ? clip.bottom : clip.right;
    const long long kFrom = w.sn > 0 ? nFrom - w.n0 : w.n0 - nTo + 1;
    const long long kTo = w.sn > 0 ? nTo - w.n0 : w.n0 - nFrom + 1;
    const long long first = lo < hi ? w.FirstReaching(kFrom, lo, hi) : hi;
    const long long last = lo < hi ? w.FirstReaching(kTo, first, hi) : hi;
    if (first >= last) {
        pen.Skip(w.major);
        return;
    }
    pen.Skip(first);
    long long k = w.Steps(first);
    long long m = w.m0 + w.sm * first;
    long long n = w.n0 + w.sn * k;
    long long err = 2 * w.minor - w.major +
                    static_cast<long long>(TWide(2) * w.minor * first - TWide(2) * w.major * k);
    for (long long i = first; i < last; ++i) {
        if (pen.Draws()) {
            out.AddPixel(static_cast<int>(alongX ? m : n), static_cast<int>(alongX ? n : m));
        }
        if (err > 0) {
            n += w.sn;
            err -= 2 * w.major;
        }
        err += 2 * w.minor;
        m += w.sm;
    }
    pen.Skip(w.major - last);
}

void RasterClosedOutline(const int* xs, const int* ys, int count, TPenPattern& pen, TRunList& out,
                         const TRasterClip& clip) {
    if (count < 2) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        RasterLine(xs[i], ys[i], xs[j], ys[j], pen, out, clip);
    }
}

void RasterRectInside(const TRasterBox& box, bool framed, TRunList& out) {
    const int d = framed ? 1 : 0;
    const int top = std::max(box.top + d, box.clipTop);
    const int bottom = std::min(box.bottom - d, box.clipBottom);
    const int left = std::max(box.left + d, box.clipLeft);
    const int right = std::min(box.right - d, box.clipRight);
    if (left < right && top < bottom) {
        out.Add({left, top, right - left, bottom - top});
    }
}

namespace {

struct TEllipseGeometry {
    double cx, cy, a, b;
    explicit TEllipseGeometry(const TRasterBox& box)
        : cx((double(box.left) + box.right) / 2),
          cy((double(box.top) + box.bottom) / 2),
          a((double(box.right) - box.left) / 2),
          b((double(box.bottom) - box.top) / 2) {}

    // The pixels of row y whose centres lie inside the ellipse.
    bool Row(const TRasterBox& box, int y, int& x0, int& x1) const {
        if (y < box.top || y >= box.bottom) {
            return false;
        }
        const double v = (y + 0.5 - cy) / b;
        const double q = 1.0 - v * v;
        if (q < 0) {
            return false;
        }
        // The small allowance keeps mirror-image pixels together despite rounding.
        const double hx = a * std::sqrt(q) + 1e-9;
        x0 = static_cast<int>(std::ceil(cx - hx - 0.5));
        x1 = static_cast<int>(std::floor(cx + hx - 0.5));
        return x0 <= x1;
    }

    // Counter-clockwise angle of a pixel centre on the screen, measured from the right.
    double Angle(int x, int y) const {
        return Normalised(std::atan2(cy - (y + 0.5), x + 0.5 - cx));
    }
    double RayAngle(int x, int y) const { return Normalised(std::atan2(cy - y, x - cx)); }

    static double Normalised(double t) {
        constexpr double full = 2 * std::numbers::pi;
        t = std::fmod(t, full);
        return t < 0 ? t + full : t;
    }
};

// Calls row(y, x0, x1, i0, i1) for every row of the ellipse that is made: x0..x1 are its
// pixels, i0..i1 those inside the one-pixel outline (none when i0 > i1).
template <class Row>
void EllipseRows(const TRasterBox& box, Row row) {
    if (box.right <= box.left || box.bottom <= box.top) {
        return;
    }
    const TEllipseGeometry g(box);
    const int first = std::max(box.top, box.clipTop);
    const int last = std::min(box.bottom, box.clipBottom);
    if (first >= last) {
        return;
    }
    struct TSpan {
        bool ok = false;
        int x0 = 0, x1 = -1;
    };
    // Rows first - 1 to last. A row and its mirror image about the middle have centres at
    // exactly opposite heights, so the lower one takes the span of the upper one.
    std::vector<TSpan> spans(static_cast<std::size_t>(last - first + 2));
    for (int y = first - 1; y <= last; ++y) {
        TSpan& span = spans[static_cast<std::size_t>(y - first + 1)];
        const int mirror = box.top + box.bottom - 1 - y;
        if (mirror < y && mirror >= first - 1) {
            span = spans[static_cast<std::size_t>(mirror - first + 1)];
        } else {
            span.ok = g.Row(box, y, span.x0, span.x1);
        }
    }
    for (int y = first; y < last; ++y) {
        const TSpan& up = spans[static_cast<std::size_t>(y - first)];
        const TSpan& at = spans[static_cast<std::size_t>(y - first + 1)];
        const TSpan& down = spans[static_cast<std::size_t>(y - first + 2)];
        if (!at.ok) {
            continue;
        }
        int i0 = at.x0 + 1;
        int i1 = at.x1 - 1;
        if (up.ok && down.ok) {
            i0 = std::max({i0, up.x0, down.x0});
            i1 = std::min({i1, up.x1, down.x1});
        } else {
            i1 = i0 - 1;
        }
        row(y, at.x0, at.x1, i0, i1);
    }
}

// Calls visit(x, y) for every outline pixel within the clip's columns and adds the inside runs.
template <class Visit>
void WalkEllipse(const TRasterBox& box, TRunList* inside, Visit visit) {
    EllipseRows(box, [&](int y, int x0, int x1, int i0, int i1) {
        // Outline pixels are each decided on their own, so columns outside are just skipped.
        auto visitColumns = [&](int from, int to) {
            for (int x = std::max(from, box.clipLeft); x <= std::min(to, box.clipRight - 1); ++x) {
                visit(x, y);
            }
        };
        if (i0 > i1) {
            visitColumns(x0, x1);
            return;
        }
        visitColumns(x0, i0 - 1);
        visitColumns(i1 + 1, x1);
        if (inside) {
            const int from = std::max(i0, box.clipLeft);
            const int to = std::min(i1, box.clipRight - 1);
            if (from <= to) {
                inside->Add({from, y, to - from + 1, 1});
            }
        }
    });
}

// A pattern along a curve, from its angle: the mean radius turns angles into pixel lengths.
bool PatternDraws(const TPenPattern& pen, double angle, double radius) {
    if (pen.on <= 0) {
        return true;
    }
    const double s = std::fmod(angle * radius, static_cast<double>(pen.on + pen.off));
    return s < pen.on;
}

// Collects runs of one column of spans: a span that continues the last one straight down, as
// wide and where it was, lengthens it.
class TColumnRuns {
  public:
    explicit TColumnRuns(TRunList* out) : out_(out) {}
    ~TColumnRuns() { Flush(); }
    TColumnRuns(const TColumnRuns&) = delete;
    TColumnRuns& operator=(const TColumnRuns&) = delete;

    void Add(int x0, int x1, int y) {
        if (!out_ || x0 > x1) {
            return;
        }
        if (open_.h > 0 && open_.x == x0 && open_.w == x1 - x0 + 1 && open_.y + open_.h == y) {
            ++open_.h;
            return;
        }
        Flush();
        open_ = {x0, y, x1 - x0 + 1, 1};
    }
    void Flush() {
        if (out_ && open_.h > 0) {
            out_->Add(open_);
        }
        open_.h = 0;
    }

  private:
    TRunList* out_;
    TRun open_{0, 0, 0, 0};
};

// The pixels WalkEllipse visits, as whole runs: the outline's left and right parts of each row
// and the inside between them.
void SolidEllipse(const TRasterBox& box, TRunList* outline, TRunList* inside) {
    TColumnRuns left(outline), right(outline), middle(inside);
    const auto from = [&](int x) { return std::max(x, box.clipLeft); };
    const auto to = [&](int x) { return std::min(x, box.clipRight - 1); };
    EllipseRows(box, [&](int y, int x0, int x1, int i0, int i1) {
        if (i0 > i1) {
            left.Add(from(x0), to(x1), y);
            return;
        }
        left.Add(from(x0), to(i0 - 1), y);
        right.Add(from(i1 + 1), to(x1), y);
        middle.Add(from(i0), to(i1), y);
    });
}

// The runs of a small solid ellipse in the box (0, 0, w, h), made once per size: points are
// drawn from these marks. Moving a box by whole pixels moves its pixels with it.
struct TEllipseMark {
    TRunList outline;
    TRunList inside;
};

constexpr int kLargestMark = 32;
constexpr int kFarthestMark = 1 << 20;

const TEllipseMark& EllipseMark(int w, int h) {
    thread_local std::vector<std::unique_ptr<TEllipseMark>> marks(
        static_cast<std::size_t>(kLargestMark * kLargestMark));
    auto& mark = marks[static_cast<std::size_t>((w - 1) * kLargestMark + (h - 1))];
    if (!mark) {
        mark = std::make_unique<TEllipseMark>();
        SolidEllipse({0, 0, w, h}, &mark->outline, &mark->inside);
    }
    return *mark;
}

void AddMoved(const TRunList& runs, int dx, int dy, TRunList* out) {
    if (out) {
        for (const TRun& r : runs.Runs()) {
            out->Add({r.x + dx, r.y + dy, r.w, r.h});
        }
    }
}

// A solid ellipse from its mark when it has one and lies whole within the clip.
bool MarkedEllipse(const TRasterBox& box, TRunList* outline, TRunList* inside) {
    // In 64 bits: a box may span the whole int range.
    const long long w = static_cast<long long>(box.right) - box.left;
    const long long h = static_cast<long long>(box.bottom) - box.top;
    if (w < 1 || h < 1 || w > kLargestMark || h > kLargestMark || box.top < box.clipTop ||
        box.bottom > box.clipBottom || box.left < box.clipLeft || box.right > box.clipRight ||
        std::abs(box.left) > kFarthestMark || std::abs(box.top) > kFarthestMark) {
        return false;
    }
    const TEllipseMark& mark = EllipseMark(static_cast<int>(w), static_cast<int>(h));
    AddMoved(mark.outline, box.left, box.top, outline);
    AddMoved(mark.inside, box.left, box.top, inside);
    return true;
}

}  // namespace

void RasterEllipse(const TRasterBox& box, TPenPattern& pen, TRunList* outline, TRunList* inside) {
    if (pen.on <= 0) {
        if (!MarkedEllipse(box, outline, inside)) {
            SolidEllipse(box, outline, inside);
        }
        return;
    }
    const TEllipseGeometry g(box);
    const double radius = (g.a + g.b) / 2;
    WalkEllipse(box, inside, [&](int x, int y) {
        if (outline && (pen.on <= 0 || PatternDraws(pen, g.Angle(x, y), radius))) {
            outline->AddPixel(x, y);
        }
    });
}

void RasterArc(const TRasterBox& box, int x3, int y3, int x4, int y4, TPenPattern& pen,
               TRunList& out) {
    const TEllipseGeometry g(box);
    const double start = g.RayAngle(x3, y3);
    const double sweep = TEllipseGeometry::Normalised(g.RayAngle(x4, y4) - start);
    const double radius = (g.a + g.b) / 2;
    WalkEllipse(box, nullptr, [&](int x, int y) {
        const double along = TEllipseGeometry::Normalised(g.Angle(x, y) - start);
        if ((sweep == 0 || along <= sweep) && PatternDraws(pen, along, radius)) {
            out.AddPixel(x, y);
        }
    });
}

void RasterPolygonInside(const int* xs, const int* ys, int count, int clipTop, int clipBottom,
                         const TRunList& except, TRunList& out) {
    if (count < 3) {
        return;
    }
    const int top = std::max(*std::min_element(ys, ys + count), clipTop);
    const int bottom = std::min(*std::max_element(ys, ys + count), clipBottom);
    if (top >= bottom) {
        return;
    }
    // Outline pixels per row, to be left out of the inside.
    std::vector<std::vector<int>> taken(static_cast<std::size_t>(bottom - top));
    for (const TRun& r : except.Runs()) {
        for (int y = std::max(r.y, top); y < std::min(r.y + r.h, bottom); ++y) {
            for (int x = r.x; x < r.x + r.w; ++x) {
                taken[static_cast<std::size_t>(y - top)].push_back(x);
            }
        }
    }
    std::vector<double> cuts;
    for (int y = top; y < bottom; ++y) {
        const double yc = y + 0.5;
        cuts.clear();
        for (int i = 0; i < count; ++i) {
            const int j = (i + 1) % count;
            const double ya = ys[i];
            const double yb = ys[j];
            if ((ya <= yc && yc < yb) || (yb <= yc && yc < ya)) {
                cuts.push_back(xs[i] + (yc - ya) * (xs[j] - xs[i]) / (yb - ya));
            }
        }
        std::sort(cuts.begin(), cuts.end());
        std::vector<int>& row = taken[static_cast<std::size_t>(y - top)];
        std::sort(row.begin(), row.end());
        for (std::size_t k = 0; k + 1 < cuts.size(); k += 2) {
            const int from = static_cast<int>(std::ceil(cuts[k] - 0.5));
            const int to = static_cast<int>(std::ceil(cuts[k + 1] - 0.5));  // exclusive
            int x = from;
            for (auto it = std::lower_bound(row.begin(), row.end(), from);
                 it != row.end() && *it < to; ++it) {
                out.Add({x, y, *it - x, 1});
                x = *it + 1;
            }
            out.Add({x, y, to - x, 1});
        }
    }
}

bool NormaliseBox(int& left, int& top, int& right, int& bottom) {
    if (left > right) {
        std::swap(left, right);
    }
    if (top > bottom) {
        std::swap(top, bottom);
    }
    return right != left && bottom != top;
}

TPenPattern StylePattern(int penStyle, bool onePixel) {
    if (!onePixel) {
        return {};
    }
    switch (penStyle) {
        case PS_DASH:
            return {18, 6, 0};
        case PS_DOT:
            return {3, 3, 0};
        default:
            return {};
    }
}

TShapeRuns RasterRectangle(const TRasterBox& box, bool framed, bool filled, TPenPattern pen,
                           const TRasterClip& edges) {
    TShapeRuns runs;
    if (filled) {
        RasterRectInside(box, framed, runs.brush);
    }
    if (framed) {
        const int w = box.right - box.left;
        const int h = box.bottom - box.top;
        if (w <= 2 || h <= 2) {
            runs.pen.Add({box.left, box.top, w, h});
        } else {
            const int xs[] = {box.left, box.right - 1, box.right - 1, box.left};
            const int ys[] = {box.top, box.top, box.bottom - 1, box.bottom - 1};
            RasterClosedOutline(xs, ys, 4, pen, runs.pen, edges);
        }
    }
    return runs;
}

TShapeRuns RasterFilledEllipse(const TRasterBox& box, bool framed, bool filled, TPenPattern pen) {
    TShapeRuns runs;
    if (framed) {
        RasterEllipse(box, pen, &runs.pen, filled ? &runs.brush : nullptr);
    } else if (filled) {
        TPenPattern solid;
        RasterEllipse(box, solid, &runs.brush, &runs.brush);
    }
    return runs;
}

TShapeRuns RasterPolygon(const int* xs, const int* ys, int count, bool framed, bool filled,
                         TPenPattern pen, const TRasterClip& edges, const TRasterBox& rows) {
    TShapeRuns runs;
    if (framed) {
        RasterClosedOutline(xs, ys, count, pen, runs.pen, edges);
    }
    if (filled) {
        RasterPolygonInside(xs, ys, count, rows.clipTop, rows.clipBottom, runs.pen, runs.brush);
    }
    return runs;
}

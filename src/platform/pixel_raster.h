#pragma once
// Pixel-exact rasterisation of the old platform's drawing calls for a one-pixel pen: the
// pixels come out as runs, each pixel in exactly one run, so that a not-xor drawing made twice
// restores the picture.

#include <vector>

struct TRun {
    int x = 0;
    int y = 0;
    int w = 1;
    int h = 1;
    friend bool operator==(const TRun&, const TRun&) = default;
};

// A one-pixel pen's broken-line pattern: on pixels, then off pixels; on = 0 draws solid. The
// phase carries the pattern over from one line to the next.
struct TPenPattern {
    int on = 0;
    int off = 0;
    int phase = 0;
    bool Draws() {
        if (on <= 0) {
            return true;
        }
        const bool draw = phase < on;
        phase = (phase + 1) % (on + off);
        return draw;
    }
    // Moves the pattern on as if count pixels had been drawn.
    void Skip(long long count) {
        if (on > 0) {
            phase = static_cast<int>((phase + count % (on + off)) % (on + off));
        }
    }
};

// The pixels a call may set: left..right-1, top..bottom-1. Work outside it is not done, so a
// call costs no more than the window whatever its coordinates.
struct TRasterClip {
    int left = -(1 << 30);
    int top = -(1 << 30);
    int right = 1 << 30;
    int bottom = 1 << 30;
};

class TRunList {
  public:
    void AddPixel(int x, int y);
    void Add(const TRun& run);
    const std::vector<TRun>& Runs() const { return runs_; }
    bool Empty() const { return runs_.empty(); }

  private:
    std::vector<TRun> runs_;
};

// The line from (x0, y0) up to, not including, (x1, y1): of it the pixels within the clip, the
// same ones the whole line has there, and the pattern moved on by the whole line.
void RasterLine(int x0, int y0, int x1, int y1, TPenPattern& pen, TRunList& out,
                const TRasterClip& clip = {});

// The outline of the closed figure through the points: every edge without its end point.
void RasterClosedOutline(const int* xs, const int* ys, int count, TPenPattern& pen, TRunList& out,
                         const TRasterClip& clip = {});

// Figures in the box left..right-1, top..bottom-1; only rows clipTop..clipBottom-1 and columns
// clipLeft..clipRight-1 are made.
struct TRasterBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int clipTop = -(1 << 30);
    int clipBottom = 1 << 30;
    int clipLeft = -(1 << 30);
    int clipRight = 1 << 30;
};

// The inside of the rectangle's one-pixel frame (or the whole rectangle when framed is false).
void RasterRectInside(const TRasterBox& box, bool framed, TRunList& out);

// The ellipse inscribed in the box: its one-pixel outline and the pixels inside it (either may
// be null). With a pattern the outline is walked counter-clockwise from the right.
void RasterEllipse(const TRasterBox& box, TPenPattern& pen, TRunList* outline, TRunList* inside);

// The part of the outline counter-clockwise from the ray towards (x3, y3) to the ray towards
// (x4, y4); equal rays give the whole outline.
void RasterArc(const TRasterBox& box, int x3, int y3, int x4, int y4, TPenPattern& pen,
               TRunList& out);

// The inside of the polygon (alternate filling, pixel centres), less the pixels of except.
void RasterPolygonInside(const int* xs, const int* ys, int count, int clipTop, int clipBottom,
                         const TRunList& except, TRunList& out);

// The corners of a box in order; false for an empty box, which draws nothing.
bool NormaliseBox(int& left, int& top, int& right, int& bottom);

// Pen style and width to the broken-line pattern: the old platform styles only one-pixel pens;
// wider ones draw solid.
TPenPattern StylePattern(int penStyle, bool onePixel);

// What a shape draws with a one-pixel pen (framed) and a brush (filled): the pen's pixels and
// the brush's, each pixel in one of them.
struct TShapeRuns {
    TRunList pen;
    TRunList brush;
};
// A rectangle: the frame (drawn whole when the rectangle is at most two pixels across, else
// made within edges) and the inside of it.
TShapeRuns RasterRectangle(const TRasterBox& box, bool framed, bool filled, TPenPattern pen,
                           const TRasterClip& edges);
// An ellipse: without a pen the brush covers the outline's pixels too.
TShapeRuns RasterFilledEllipse(const TRasterBox& box, bool framed, bool filled, TPenPattern pen);
// A polygon: the closed outline, made within edges, and the inside less the outline in the
// rows of the box's clip.
TShapeRuns RasterPolygon(const int* xs, const int* ys, int count, bool framed, bool filled,
                         TPenPattern pen, const TRasterClip& edges, const TRasterBox& rows);

#pragma once
// The drawing routines all objects share: lines (self-drawn broken lines in print style,
// optional clipping to the window), circles, rectangles, segment clipping and leader ends.

#include "platform/types.h"

class TModelContext;

void DrawLine(TModelContext& ctx, TRealPoint a, TRealPoint b);
void DrawCircle(TModelContext& ctx, TRealPoint c, double rx, double ry);
void DrawRect(TModelContext& ctx, int x1, int y1, int x2, int y2);

// Where the segment ab meets the rectangle's border. p is the border point nearest to a, given
// only when a lies outside and the segment reaches the rectangle; q likewise for b. visible
// tells whether any part of the segment lies in the rectangle.
struct TClip {
    bool visible = false;
    TRealPoint p;
    bool okP = false;
    TRealPoint q;
    bool okQ = false;
};
TClip ClipSegment(const TRect& rect, TRealPoint a, TRealPoint b);

// Halves the way between a point outside and one inside the rectangle on whole pixels until
// the ends are at most 7 apart; the outside end is where a leader line meets the frame.
TPoint LeaderEnd(const TRect& rect, TPoint outside, TPoint inside);

#pragma once
// The selection rectangle of the idle mode: anchored by a press on empty space, drawn once the
// mouse is more than 10 pixels away in both directions, fixed by the release. Its frame is
// drawn with exclusive-or, so drawing it again removes it.

#include "platform/types.h"

class TModelContext;

class TSelectionRect {
  public:
    enum : int { kNone = 0, kAnchored = 1, kDrawn = 2, kFixed = 3 };

    int State() const { return state_; }
    TPoint Anchor() const { return anchor_; }
    TPoint Corner() const { return corner_; }

    // Removes a drawn or fixed frame and anchors a new rectangle.
    void Press(TModelContext& ctx, TPoint at);
    void Move(TModelContext& ctx, TPoint to);
    // A drawn rectangle becomes fixed; one only anchored is dropped.
    void Release();
    // Removes a drawn or fixed frame and forgets the rectangle.
    void Erase(TModelContext& ctx);
    // The frame with pen 2 and no fill, always by exclusive-or: every picture of it, in a
    // repaint too, is removed by drawing it again.
    void DrawFrame(TModelContext& ctx) const;

  private:
    void Outline(TModelContext& ctx) const;

    int state_ = kNone;
    TPoint anchor_;
    TPoint corner_;
};

/*
 * Handles the text and frame of a measure, leaving its value text, name and dimension lines to
 * derived classes. The text stands at posX, posY plus the offset textX, textY, and a drag changes
 * only that offset. Draw records the frame of the text it has written, and both DistanceTo and the
 * line drawing work from that frame.
 */
#include "model/measure_display.h"

#include "model/drawing.h"
#include "model/geometry.h"
#include "model/model_context.h"
#include "model/render.h"

TMeasureDisplay::TMeasureDisplay(TDrawing& drawing, bool visible) : TNameLabel(drawing, visible) {
    colour = 0;
    lineStyle = 2;
    penWidth = 1;
    pen = Context().PenFor(colour, lineStyle, penWidth);
    brush = Context().BrushFor(colour);
}

TMeasureDisplay::TMeasureDisplay(TStream& s) : TNameLabel(s) {
    // The read order must match Store, since the record carries no field names.
    cat1 = s.ReadInt16();
    cat2 = s.ReadInt16();
    value = s.ReadReal();
    e1x = s.ReadReal();
    e1y = s.ReadReal();
    e2x = s.ReadReal();
    e2y = s.ReadReal();
    textX = s.ReadReal();
    textY = s.ReadReal();
}

void TMeasureDisplay::Store(TStream& s) const {
    TNameLabel::Store(s);
    s.WriteInt16(cat1);
    s.WriteInt16(cat2);
    s.WriteReal(value);
    s.WriteReal(e1x);
    s.WriteReal(e1y);
    s.WriteReal(e2x);
    s.WriteReal(e2y);
    s.WriteReal(textX);
    s.WriteReal(textY);
}

double TMeasureDisplay::DistanceTo(int x, int y) {
    hitDistance = textFrame.Contains({x, y}) ? 0 : 10000;
    return hitDistance;
}

void TMeasureDisplay::FollowMouse() {
    // The grab distance from StartDrag is taken off first: pos 100, grab 3 and mouse 120 give an
    // offset of 17.
    textX = Drawing().dragX - grabX - DeviceCoord(posX);
    textY = Drawing().dragY - grabY - DeviceCoord(posY);
}

void TMeasureDisplay::EndDrag() {
    // The offset is already in textX and textY, so no TakeOffsets is needed here.
    flags &= ~OF_DRAGGING;
}

void TMeasureDisplay::SetRange(bool partsInRange) {
    const TRealPoint c = TextCentre();
    if (partsInRange && CoordsInRange({c.x, c.y})) {
        flags |= OF_IN_RANGE;
    } else {
        flags &= ~OF_IN_RANGE;
    }
}

void TMeasureDisplay::Draw() {
    const TRealPoint c = TextCentre();
    // A loaded flag word may claim a range the stored offset does not have.
    if (!IsShown() || !CoordsInRange({c.x, c.y})) {
        return;
    }
    TModelContext& ctx = Context();
    if (ctx.output.printStyleLines) {
        SelectOwnPen();
    } else {
        SelectStatePen();
    }
    const TPoint centre = DevicePoint(TextCentre());
    SelectTextBrush();
    // Starts as a single point, so if WriteText fails the frame is still a small box around the
    // centre.
    TRect written{centre.x, centre.y, centre.x, centre.y};
    ctx.WriteText(centre.x, centre.y, ValueText(), true, written);
    textFrame = {written.left - 2, written.top - 2, written.right + 2, written.bottom + 2};
    // Keeps the frame from being filled over the text.
    ctx.SelectNullBrush();
    DrawRect(ctx, textFrame.left, textFrame.top, textFrame.right, textFrame.bottom);
    DrawLines(textFrame);
}

void TMeasureDisplay::DrawLeader(const TRect& frame, TRealPoint from) {
    const TPoint outside = DevicePoint(from);
    if (frame.Contains(outside)) {
        return;
    }
    const TPoint end = LeaderEnd(frame, outside, DevicePoint(TextCentre()));
    DrawLine(Context(), from, {static_cast<double>(end.x), static_cast<double>(end.y)});
}

void TMeasureDisplay::ParentRenamed() {
    const bool shown = IsShown();
    if (shown) {
        Erase();
    }
    name = MakeName();
    if (shown) {
        Draw();
    }
}

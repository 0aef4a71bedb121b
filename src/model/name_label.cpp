/*
 * Shows an owner's name next to it. Recompute takes the position from the derived class's Place,
 * or from the mouse during a drag; EndDrag hands the dropped position to TakeOffsets, so that
 * later Place calls can give it again. The label is a child of its owner, and OF_LABELLED on the
 * owner is updated as labels are made, shown, hidden and dismantled.
 */
#include "model/name_label.h"

#include <cmath>

#include "model/drawing.h"
#include "model/geometry.h"
#include "model/model_context.h"

TNameLabel::TNameLabel(TDrawing& drawing, TGeoObject& owner, std::int16_t labelColour)
    : TGeoObject(drawing, true) {
    // AddParent puts the label first among the owner's children, which Dismantle relies on.
    AddParent(owner.Number());
    owner.flags |= OF_LABELLED;
    colour = labelColour;
    brush = Context().BrushFor(colour);
}

TNameLabel::TNameLabel(TStream& s) : TGeoObject(s) {
    posX = s.ReadReal();
    posY = s.ReadReal();
    offA = s.ReadReal();
    offB = s.ReadReal();
    textFrame.left = s.ReadInt16();
    textFrame.top = s.ReadInt16();
    textFrame.right = s.ReadInt16();
    textFrame.bottom = s.ReadInt16();
}

void TNameLabel::Store(TStream& s) const {
    TGeoObject::Store(s);
    s.WriteReal(posX);
    s.WriteReal(posY);
    s.WriteReal(offA);
    s.WriteReal(offB);
    for (int v : {textFrame.left, textFrame.top, textFrame.right, textFrame.bottom}) {
        s.WriteInt16(static_cast<std::int16_t>(v));
    }
}

// Only the label in front names the owner as labelled; a hidden label behind a newer one
// leaves the owner's flag alone.
void TNameLabel::Dismantle() {
    TGeoObject* owner = Owner();
    if (owner && !owner->children.Empty() && owner->children[0] == Number()) {
        owner->flags &= ~OF_LABELLED;
    }
    TGeoObject::Dismantle();
}

void TNameLabel::AddParent(std::int16_t n) {
    if (TGeoObject* owner = Drawing().ObjectByNumber(n)) {
        owner->children.InsertFront(Number());
    }
    // Stored even when no object answers to the number.
    parents[0] = n;
}

std::string TNameLabel::Describe() const {
    return FormatText(1516, {ParentName(0)});
}

double TNameLabel::DistanceTo(int x, int y) {
    hitDistance = 10000;
    if (const TGeoObject* owner = Owner()) {
        const TSize extent = Context().TextExtent(owner->NameText());
        // Centres the box on the label: at 200 a text 40 wide spans 180 to 220.
        const int left = DeviceCoord(posX) - extent.cx / 2;
        const int top = DeviceCoord(posY) - extent.cy / 2;
        if (TRect{left, top, left + extent.cx, top + extent.cy}.Contains({x, y})) {
            hitDistance = 0;
        }
    }
    return hitDistance;
}

void TNameLabel::SetStyle(std::int16_t newColour, std::int16_t width, std::int16_t newLineStyle,
                          std::int16_t) {
    SetLineStyle(newColour, width, newLineStyle);
    brush = Context().BrushFor(colour);
}

void TNameLabel::Recompute() {
    // Place would pull the label back to its old offsets, so a drag bypasses it.
    if (flags & OF_DRAGGING) {
        FollowMouse();
        return;
    }
    const TGeoObject* owner = Owner();
    if (owner && owner->IsShown() && Place(*owner)) {
        flags |= OF_DEFINED;
    } else {
        flags &= ~OF_DEFINED;
    }
}

void TNameLabel::ScaleAbout(double, double, double) {
    // The offsets stay unscaled; the owner has to be moved first, as Place works from it.
    Recompute();
}

void TNameLabel::Translate(double, double) {
    Recompute();
}

void TNameLabel::Draw() {
    const TGeoObject* owner = Owner();
    if (!IsShown() || !owner) {
        return;
    }
    SelectTextBrush();
    TRect written;
    Context().WriteText(DeviceCoord(posX), DeviceCoord(posY), owner->NameText(), true, written);
}

void TNameLabel::SetVisible(bool visible) {
    TGeoObject* owner = Owner();
    if (visible) {
        // A second Draw in the inverting display mode would wipe the label out.
        if (flags & OF_VISIBLE) {
            return;
        }
        // SelectTextBrush looks at this flag, so it goes up before Draw and, when hiding, comes
        // down after Erase.
        flags |= OF_VISIBLE;
        Draw();
        if (owner) {
            owner->flags |= OF_LABELLED;
        }
    } else if (IsDisplayable()) {
        Erase();
        flags &= ~OF_VISIBLE;
        if (owner) {
            owner->flags &= ~OF_LABELLED;
        }
    }
}

void TNameLabel::StartDrag() {
    flags |= OF_DRAGGING;
    const TRealPoint at = TextPosition();
    // Keeps the gap between mouse and text: mouse 105 and text 100 give 5, so mouse 125 later puts
    // the label at 120.
    grabX = Drawing().dragX - DeviceCoord(at.x);
    grabY = Drawing().dragY - DeviceCoord(at.y);
}

void TNameLabel::FollowMouse() {
    posX = Drawing().dragX - grabX;
    posY = Drawing().dragY - grabY;
}

void TNameLabel::EndDrag() {
    if (const TGeoObject* owner = Owner()) {
        TakeOffsets(*owner);
    }
    flags &= ~OF_DRAGGING;
}

void TNameLabel::SelectTextBrush() {
    const TModelContext& ctx = Context();
    ctx.SelectBrush((flags & OF_VISIBLE) ? brush : ctx.TempShownBrush());
}

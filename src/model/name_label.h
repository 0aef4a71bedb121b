#pragma once
// Objects that show text in the drawing: the name labels of points, segments, lines, circles
// and angles, and (built on the same members) the measure displays and the text box. A label
// hangs on its owner (parent 1, and always the owner's first child) and keeps its place
// relative to the owner through two offsets whose meaning each label class fixes.

#include "model/geo_object.h"
#include "platform/types.h"

class TNameLabel : public TGeoObject {
  public:
    explicit TNameLabel(TStream& s);

    void Dismantle() override;
    // Base record, position, offsets, then the text frame as four int16.
    void Store(TStream& s) const override;
    // The owner takes the label at the front of its children.
    void AddParent(std::int16_t n) override;
    std::string Describe() const override;
    double DistanceTo(int x, int y) override;
    void SetStyle(std::int16_t colour, std::int16_t width, std::int16_t lineStyle,
                  std::int16_t pointStyle) override;
    void Recompute() override;
    void ScaleAbout(double cx, double cy, double k) override;
    void Translate(double dx, double dy) override;
    void Draw() override;
    void SetVisible(bool visible) override;

    // Dragging the text: the grab offset is taken at the start, the text follows the drag
    // position, and at the end labels turn the new place into offsets.
    virtual void StartDrag();
    virtual void EndDrag();
    virtual void SelectTextBrush();
    virtual void FollowMouse();

    TGeoObject* Owner() const { return Parent(0); }

    TRect textFrame;
    double posX = 0;
    double posY = 0;
    double offA = 0;
    double offB = 0;
    int grabX = 0;
    int grabY = 0;

  protected:
    // A label of the owner, in the given colour; the class then sets kind and offsets.
    TNameLabel(TDrawing& drawing, TGeoObject& owner, std::int16_t labelColour);
    // Measure displays and the text box.
    TNameLabel(TDrawing& drawing, bool visible) : TGeoObject(drawing, visible) {}
    // The text box has a record of its own behind the base record.
    struct TBaseRecordOnly {};
    TNameLabel(TStream& s, TBaseRecordOnly) : TGeoObject(s) {}

    // The label's place from the owner; false when there is none.
    virtual bool Place(const TGeoObject& /*owner*/) { return true; }
    // The offsets from the label's place after a drag.
    virtual void TakeOffsets(const TGeoObject& /*owner*/) {}
    // Where the drag grabs the text.
    virtual TRealPoint TextPosition() const { return {posX, posY}; }
};

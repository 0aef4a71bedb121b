#pragma once
// What the distance and the angle measure display share: the measured value, the end points
// of the dimension line, the text offset from the standard place, and the picture of text and
// frame. Terms read the value.

#include <string>

#include "model/name_label.h"

class TMeasureDisplay : public TNameLabel {
  public:
    explicit TMeasureDisplay(TStream& s);

    // The label record, then cat1, cat2, value, the end points and the text offset.
    void Store(TStream& s) const override;
    void AddParent(std::int16_t n) override { TGeoObject::AddParent(n); }
    // A measure is no name label: showing it leaves the measured object's label alone.
    void SetVisible(bool visible) override { TGeoObject::SetVisible(visible); }
    double DistanceTo(int x, int y) override;
    void Draw() override;
    void EndDrag() override;
    void FollowMouse() override;
    // The name that terms use for this measure, built from the names of what it measures.
    virtual std::string MakeName() const = 0;
    void ParentRenamed() override;

    // The text as the display shows it.
    virtual std::string ValueText() const = 0;
    // Centre of the text: the standard place plus the dragged offset.
    TRealPoint TextCentre() const { return {posX + textX, posY + textY}; }

    std::int16_t cat1 = 0;
    std::int16_t cat2 = 0;
    double e1x = 0;
    double e1y = 0;
    double e2x = 0;
    double e2y = 0;
    double textX = 0;
    double textY = 0;
    double value = 0;

  protected:
    // Hidden or visible, in colour 0 with the dotted pen of measures.
    TMeasureDisplay(TDrawing& drawing, bool visible);

    TRealPoint TextPosition() const override { return TextCentre(); }
    // The dimension and leader lines around the frame just drawn.
    virtual void DrawLines(const TRect& frame) = 0;
    // In range when its parts are and the text centre is too.
    void SetRange(bool partsInRange);
    // A leader from a point outside the frame towards the text centre, ending at the frame.
    void DrawLeader(const TRect& frame, TRealPoint from);
};

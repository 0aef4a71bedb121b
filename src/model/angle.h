#pragma once
// An angle at a vertex between two arms, drawn as an arc (or a right-angle mark).

#include "model/geo_object.h"

enum : std::int16_t { stAngle = 167 };

class TAngle : public TGeoObject {
  public:
    TAngle(TDrawing& drawing, std::int16_t p1, std::int16_t vertex, std::int16_t p3, bool visible);
    explicit TAngle(TStream& s);

    std::int16_t StreamType() const override { return stAngle; }
    void Store(TStream& s) const override;
    std::string Describe() const override;
    double DistanceTo(int x, int y) override;
    void SetStyle(std::int16_t colour, std::int16_t width, std::int16_t lineStyle,
                  std::int16_t pointStyle) override;
    void Recompute() override;
    // The angle's measure names the angle's points.
    void ParentRenamed() override;
    void ScaleAbout(double cx, double cy, double k) override;
    void Translate(double dx, double dy) override;
    void Draw() override;
    void SetVisible(bool visible) override;
    // The arc radius follows the drag position.
    virtual void DragArc();

    double px[3] = {0, 0, 0};
    double py[3] = {0, 0, 0};
    double startAngle = 0;
    double endAngle = 0;
    double arcRadius = 30;
    bool swapped = false;

  private:
    void ComputeAngles();
    void SetRangeFlag();
    TGeoObject* FirstChildOfKind(int childKind) const;
};

#pragma once
// The track of a point recorded while another object is dragged. It follows its point only
// during the recording drag; afterwards the first change of the point either deletes it (when
// locus lines are deleted automatically) or leaves it as a fixed picture, detached.

#include "model/geo_object.h"
#include "model/locus_point.h"

enum : std::int16_t { stLocusLine = 170 };

class TLocusLine : public TGeoObject {
  public:
    TLocusLine(TDrawing& drawing, std::int16_t point);
    explicit TLocusLine(TStream& s);

    std::int16_t StreamType() const override { return stLocusLine; }
    void Dismantle() override;
    // Base record, then the positions as a plain collection of locus points.
    void Store(TStream& s) const override;
    std::string Describe() const override;
    double DistanceTo(int x, int y) override;
    // Never asked: a locus line cannot be picked.
    void SetStyle(std::int16_t, std::int16_t, std::int16_t, std::int16_t) override {}
    void Recompute() override;
    void ScaleAbout(double cx, double cy, double k) override;
    void Translate(double dx, double dy) override;
    void Draw() override;
    void Update() override;

    // Leaves the traced point, which is kept in parent 3 for the description.
    void Detach();

    const TCollection<TLocusPoint>& Points() const { return points_; }

  private:
    TCollection<TLocusPoint> points_{25, 25};
};

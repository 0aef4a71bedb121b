#pragma once
// The straight family: objects defined by two stored points. Segments are drawn between them;
// lines stretch them far beyond the window after every computation. Circles share the layout.

#include "model/geo_object.h"
#include "platform/types.h"

enum : std::int16_t { stSegment = 159 };

class TSegment : public TGeoObject {
  public:
    TSegment(TDrawing& drawing, std::int16_t p1, std::int16_t p2, bool visible);
    explicit TSegment(TStream& s);

    std::int16_t StreamType() const override { return stSegment; }
    void Dismantle() override;
    void Store(TStream& s) const override;
    void Withdraw() override;
    void Reinstate() override;
    std::string Describe() const override;
    double DistanceTo(int x, int y) override;
    void SetStyle(std::int16_t colour, std::int16_t width, std::int16_t lineStyle,
                  std::int16_t pointStyle) override;
    void Recompute() override;
    void ScaleAbout(double cx, double cy, double k) override;
    void Translate(double dx, double dy) override;
    void Draw() override;
    void SetVisible(bool visible) override;
    // Tells the distance measure of the same two points whether to draw its own line.
    virtual void SetMeasureOwnLine(bool ownLine);

    TRealPoint A() const { return {ax, ay}; }
    TRealPoint B() const { return {bx, by}; }

    double ax = 0;
    double ay = 0;
    double bx = 0;
    double by = 0;

  protected:
    // The base construction only.
    TSegment(TDrawing& drawing, bool visible) : TGeoObject(drawing, visible) {}
    // What every class built on two parents starts with: kind 31, a segment name, the parents
    // added in reverse so that p1 becomes parent 1. The class then finishes its construction.
    struct TTwoParents {};
    TSegment(TDrawing& drawing, std::int16_t p1, std::int16_t p2, bool visible, TTwoParents);
    // Leaves every base point bound to this object free.
    void FreeBoundPoints();
};

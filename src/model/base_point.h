#pragma once
// The point family: every object whose picture is a point at a pair of reals. A base point is
// free, or bound to a straight object, a circle, or held by fixed-length segments.

#include "model/geo_object.h"
#include "platform/types.h"

enum : std::int16_t { stBasePoint = 153 };

class TBasePoint : public TGeoObject {
  public:
    TBasePoint(TDrawing& drawing, double px, double py, bool visible);
    explicit TBasePoint(TStream& s);

    std::int16_t StreamType() const override { return stBasePoint; }
    void Dismantle() override;
    void Store(TStream& s) const override;
    std::string Describe() const override;
    double DistanceTo(int px, int py) override;
    void SetStyle(std::int16_t colour, std::int16_t width, std::int16_t lineStyle,
                  std::int16_t pointStyle) override;
    void Recompute() override;
    void ScaleAbout(double cx, double cy, double k) override;
    void Translate(double dx, double dy) override;
    void Draw() override;

    void AddFriend(std::int16_t n);
    void RemoveFriend(std::int16_t n);
    bool IsFriend(std::int16_t n) const { return friends.Contains(n); }
    TRealPoint Position() const { return {x, y}; }

    double x = 0;
    double y = 0;
    TNumberList friends{0, 3};

  protected:
    // The base construction only; constructed points compute their position themselves.
    TBasePoint(TDrawing& drawing, bool visible) : TGeoObject(drawing, visible) {}
    // The point picture of the current state, for classes that draw more around it.
    void DrawPoint();
    void SetRangeFlag();
};

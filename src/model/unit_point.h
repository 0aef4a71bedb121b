#pragma once
// The unit point of an axis: it has no picture of its own (the ticks show the unit); dragging
// it along its axis changes the unit.

#include "model/base_point.h"

enum : std::int16_t { stUnitPoint = 184 };

class TOrigin;

class TUnitPoint : public TBasePoint {
  public:
    TUnitPoint(TDrawing& drawing, std::int16_t origin, std::int16_t axis, bool visible);
    explicit TUnitPoint(TStream& s);

    std::int16_t StreamType() const override { return stUnitPoint; }
    void Store(TStream& s) const override;
    std::string Describe() const override;
    void Recompute() override;
    void Draw() override;
    void Erase() override;
    void Update() override;
    void Highlight(bool withDependants) override;

    std::int16_t axisIndex = 1;  // 1 x axis, 2 y axis

  private:
    TOrigin* Origin() const;
};

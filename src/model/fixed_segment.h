#pragma once
// A segment of fixed length: the distance constraint between two points. Between two base
// points it makes them friends that pull each other along; otherwise the base point end is held
// at the length from the other end.

#include "model/segment.h"

enum : std::int16_t { stFixedSegment = 178 };

class TFixedSegment : public TSegment {
  public:
    TFixedSegment(TDrawing& drawing, std::int16_t p1, std::int16_t p2, double len, bool visible);
    explicit TFixedSegment(TStream& s);

    std::int16_t StreamType() const override { return stFixedSegment; }
    void Dismantle() override;
    void Store(TStream& s) const override;
    void Withdraw() override;
    void Reinstate() override;
    std::string Describe() const override;
    void MarkDependants(bool withFriends) override;
    void Recompute() override;
    void ScaleAbout(double cx, double cy, double k) override;

    // Establishes the relation between the end points (after insertion, after an end point was
    // replaced, on reinstating).
    void Bind();

    double length = 0;  // device units

  private:
    // The end points lose each other as parents, and their friendship.
    void Unbind();
};

#pragma once
// The line through Q at an angle to the direction Q→P given by a term, in degrees,
// counter-clockwise on the screen.

#include "model/fixed_angle_line.h"
#include "model/owned_term.h"

enum : std::int16_t { stTermAngleLine = 187 };

class TTermAngleLine : public TFixedAngleLine {
  public:
    TTermAngleLine(TDrawing& drawing, std::int16_t p, std::int16_t q, const std::string& termText,
                   bool visible);
    explicit TTermAngleLine(TStream& s);

    std::int16_t StreamType() const override { return stTermAngleLine; }
    void Dismantle() override;
    void Store(TStream& s) const override;
    std::string Describe() const override;
    bool ParentsUpdated() const override;
    bool SameParameter(double value, std::string_view term) const override;
    void Recompute() override;

    TTerm* Term() const { return term_.Term(); }

  private:
    TOwnedTerm term_;
};

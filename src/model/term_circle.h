#pragma once
// A circle around a point whose radius, in centimetres, is the value of a term.

#include "model/fixed_circle.h"
#include "model/owned_term.h"

enum : std::int16_t { stTermCircle = 186 };

class TTermCircle : public TFixedCircle {
  public:
    TTermCircle(TDrawing& drawing, std::int16_t centre, const std::string& termText, bool visible);
    explicit TTermCircle(TStream& s);

    std::int16_t StreamType() const override { return stTermCircle; }
    void Dismantle() override;
    void Store(TStream& s) const override;
    std::string Describe() const override;
    bool ParentsUpdated() const override;
    bool SameParameter(double value, std::string_view term) const override;
    void Recompute() override;
    // Zooming scales a constant radius term with the picture; rescaling a loaded drawing
    // does not.
    void ScaleAbout(double cx, double cy, double k) override;
    void Rescale(double cx, double cy, double k) override;

    TTerm* Term() const { return term_.Term(); }

  private:
    TOwnedTerm term_;
};

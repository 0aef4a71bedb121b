#pragma once
// The drawing as the term language sees it: objects by number and name, the equivalence
// search, and the hidden measures and angles that D and W bring into the drawing.

#include <functional>

#include "terms/term_drawing.h"

class TDrawing;

class TDrawingTerms : public TTermDrawing {
  public:
    explicit TDrawingTerms(TDrawing& drawing)
        : drawing_([&drawing]() -> TDrawing& { return drawing; }) {}
    // Follows whatever drawing the getter names at each call (a load replaces the drawing).
    explicit TDrawingTerms(std::function<TDrawing&()> drawing) : drawing_(std::move(drawing)) {}

    TNamedObject FindConstructionObject(const std::string& name) const override;
    std::optional<TTermObject> ObjectByNumber(std::int16_t number) const override;
    std::optional<TTermObject> ActiveObjectByNumber(std::int16_t number) const override;
    std::int16_t FindEquivalent(std::int16_t kind, std::int16_t p1, std::int16_t p2,
                                std::int16_t p3) const override;
    void Reactivate(std::int16_t number) override;
    bool CanCreate(int count) const override;
    std::int16_t CreateDistanceMeasure(std::int16_t a, std::int16_t b) override;
    std::int16_t CreateAngle(std::int16_t a, std::int16_t b, std::int16_t c) override;
    std::int16_t CreateAngleMeasure(std::int16_t angle) override;
    void AddChild(std::int16_t object, std::int16_t child) override;
    void RemoveChild(std::int16_t object, std::int16_t child) override;
    double PixelsPerCm() const override;

  private:
    std::function<TDrawing&()> drawing_;
};

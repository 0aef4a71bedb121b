/*
 * Gives a circle a radius taken from a term: Recompute evaluates it and hands over to
 * TFixedCircle. The term is bound at construction, unbound before the base class dismantles the
 * circle, and stored right after the base record.
 */
#include "model/term_circle.h"

#include "model/drawing.h"
#include "model/geometry.h"
#include "model/kinds.h"
#include "model/model_context.h"

TTermCircle::TTermCircle(TDrawing& drawing, std::int16_t centre, const std::string& termText,
                         bool visible)
    : TFixedCircle(drawing, visible) {
    kind = kTermCircle;
    AutoName('k');
    AddParent(centre);
    term_.Bind(drawing, Number(), termText);
    bx = 0;
    by = 0;
    Recompute();
    Draw();
}

TTermCircle::TTermCircle(TStream& s) : TFixedCircle(s) {
    term_.Load(s);
}

void TTermCircle::Dismantle() {
    term_.Unbind(Drawing(), Number());
    TFixedCircle::Dismantle();
}

void TTermCircle::Store(TStream& s) const {
    TFixedCircle::Store(s);
    term_.Store(Drawing(), s);
}

std::string TTermCircle::Describe() const {
    return FormatText(1532, {NameText(), ParentName(0), term_.Text(Drawing())});
}

bool TTermCircle::ParentsUpdated() const {
    return TGeoObject::ParentsUpdated() && term_.MeasuresUnmarked(Drawing());
}

bool TTermCircle::SameParameter(double, std::string_view term) const {
    return term_.SameAs(Drawing(), term);
}

void TTermCircle::Recompute() {
    double value = 0;
    // A term that fails, or is zero or negative, leaves the circle undefined with its old radius.
    if (!term_.Evaluate(Drawing(), value) || value <= Epsilon) {
        flags &= ~OF_DEFINED;
        return;
    }
    // A value of 2 at 40 pixels per cm gives a radius of 80.
    radius = value * Context().pixelsPerCm;
    flags |= OF_DEFINED;
    TFixedCircle::Recompute();
}

void TTermCircle::ScaleAbout(double cx, double cy, double k) {
    TCircle::ScaleAbout(cx, cy, k);
    // Without this, the next Recompute would bring a constant term's old radius back.
    term_.Scale(k);
}

// The term stays as it is, so the next Recompute again takes the radius from its unchanged value.
void TTermCircle::Rescale(double cx, double cy, double k) {
    TCircle::ScaleAbout(cx, cy, k);
}

/*
 * Feeds a fixed-angle line with an angle taken from a term: Recompute evaluates the term and
 * leaves the rest to TFixedAngleLine. The term is bound under the object's number and unbound
 * before the base class dismantles the line.
 */
#include "model/term_angle_line.h"

#include "model/drawing.h"
#include "model/kinds.h"
#include "terms/numeric.h"

TTermAngleLine::TTermAngleLine(TDrawing& drawing, std::int16_t p, std::int16_t q,
                               const std::string& termText, bool visible)
    : TFixedAngleLine(drawing, p, q, visible, TTwoParents{}) {
    kind = kTermAngleLine;
    term_.Bind(drawing, Number(), termText);
    Recompute();
    Draw();
}

TTermAngleLine::TTermAngleLine(TStream& s) : TFixedAngleLine(s) {
    term_.Load(s);
}

void TTermAngleLine::Dismantle() {
    term_.Unbind(Drawing(), Number());
    TFixedAngleLine::Dismantle();
}

void TTermAngleLine::Store(TStream& s) const {
    TFixedAngleLine::Store(s);
    term_.Store(Drawing(), s);
}

std::string TTermAngleLine::Describe() const {
    return FormatText(
        1533, {NameText(), ParentName(1), term_.Text(Drawing()), ParentName(0), ParentName(1)});
}

bool TTermAngleLine::ParentsUpdated() const {
    // The term may use measures besides the parents, so these must be up to date too.
    return TGeoObject::ParentsUpdated() && term_.MeasuresUnmarked(Drawing());
}

bool TTermAngleLine::SameParameter(double, std::string_view term) const {
    return term_.SameAs(Drawing(), term);
}

void TTermAngleLine::Recompute() {
    double value = 0;
    if (!term_.Evaluate(Drawing(), value)) {
        flags &= ~OF_DEFINED;
        return;
    }
    // The minus sign makes positive degrees turn counter-clockwise where y grows downwards: 90
    // becomes -pi/2.
    angle = -DegToRad(value);
    flags |= OF_DEFINED;
    TFixedAngleLine::Recompute();
}

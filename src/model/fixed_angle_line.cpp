/*
 * Computes a line through its second parent at a fixed angle to the direction towards the first.
 * The angle is the only data added to TLine: it is stored after the base data and must be read
 * back in that order. Recompute derives two points from the parents and hands them on to Extend.
 */
#include "model/fixed_angle_line.h"

#include <cmath>

#include "model/geometry.h"
#include "model/kinds.h"
#include "model/object_cast.h"
#include "terms/numeric.h"

TFixedAngleLine::TFixedAngleLine(TDrawing& drawing, std::int16_t p, std::int16_t q, double angleRad,
                                 bool visible)
    : TLine(drawing, p, q, visible, TTwoParents{}), angle(angleRad) {
    kind = kFixedAngleLine;
    Recompute();
    Draw();
}

TFixedAngleLine::TFixedAngleLine(TStream& s) : TLine(s) {
    angle = s.ReadReal();
}

void TFixedAngleLine::Store(TStream& s) const {
    TLine::Store(s);
    s.WriteReal(angle);
}

std::string TFixedAngleLine::Describe() const {
    return FormatText(1506,
                      {NameText(), FormatNumber(RadToDeg(angle)), ParentName(0), ParentName(1)});
}

bool TFixedAngleLine::SameParameter(double value, std::string_view) const {
    return std::fabs(value - angle) < Epsilon;
}

void TFixedAngleLine::Recompute() {
    const TBasePoint* p = AsPoint(Parent(0));
    const TBasePoint* q = AsPoint(Parent(1));
    if (!p || !q || (p->flags & q->flags) <= 0x2000) {
        // Only the flag changes; the old coordinates stay until both points are usable again.
        flags &= ~OF_DEFINED;
        return;
    }
    ax = q->x;
    ay = q->y;
    // Screen y grows downwards, so subtracting the direction turns clockwise. If the direction is
    // 0 and angle is 90 degrees, the second point is (ax, ay + 100), below Q.
    const double a = angle - DirectionAngle(p->x - q->x, p->y - q->y);
    bx = ax + 100 * std::cos(a);
    by = ay + 100 * std::sin(a);
    flags |= OF_DEFINED;
    Extend();
}

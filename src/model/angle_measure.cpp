/*
 * Shows the size of its parent angle and places itself on the middle direction of the sweep.
 * Recompute takes value and position from the angle's stored directions, vertex and radius, so the
 * angle has to be recomputed first. ValueText turns the value into degrees, and DrawLines ties the
 * frame to the arc.
 */
#include "model/angle_measure.h"

#include <cmath>
#include <numbers>

#include "model/angle.h"
#include "model/kinds.h"
#include "platform/number_text.h"

namespace {

const TAngle* AsAngle(const TGeoObject* o) {
    return o && o->kind == kAngle ? dynamic_cast<const TAngle*>(o) : nullptr;
}

// Direction of the middle of the sweep.
double MiddleOf(const TAngle& angle) {
    return angle.startAngle + (angle.endAngle - angle.startAngle) / 2;
}

}  // namespace

TAngleMeasure::TAngleMeasure(TDrawing& drawing, std::int16_t angle, bool visible)
    : TMeasureDisplay(drawing, visible) {
    kind = kAngleMeasure;
    TGeoObject::AddParent(angle);
    textX = 40;
    textY = -30;
    // MakeName reads the parent, so the angle must have been attached before.
    name = MakeName();
    Recompute();
    Draw();
}

std::string TAngleMeasure::MakeName() const {
    const TGeoObject* angle = Parent(0);
    if (!angle) {
        return "w()";
    }
    // The names come from the angle's own parents, the three points, not from the angle.
    return "w(" + angle->ParentName(0) + ";" + angle->ParentName(1) + ";" + angle->ParentName(2) +
           ")";
}

std::string TAngleMeasure::Describe() const {
    const TGeoObject* angle = Parent(0);
    if (!angle) {
        return FormatText(1518, {"", "", ""});
    }
    return FormatText(1518, {angle->ParentName(0), angle->ParentName(1), angle->ParentName(2)});
}

void TAngleMeasure::Recompute() {
    // During a drag the mouse sets the position; value keeps its last result.
    if (flags & OF_DRAGGING) {
        FollowMouse();
        return;
    }
    const TAngle* angle = AsAngle(Parent(0));
    if (!angle || !angle->IsDefined()) {
        flags &= ~OF_DEFINED;
        return;
    }
    // Kept in radians; ValueText converts it.
    value = std::fabs(angle->endAngle - angle->startAngle);
    const double beta = MiddleOf(*angle);
    // About two thirds of the way to the arc: 19.8 for a radius of 30.
    const double rho = 0.66 * angle->arcRadius;
    posX = angle->px[1] + rho * std::cos(beta);
    posY = angle->py[1] - rho * std::sin(beta);
    flags |= OF_DEFINED;
    SetRange((angle->flags & OF_IN_RANGE) != 0);
}

void TAngleMeasure::Translate(double dx, double dy) {
    posX += dx;
    posY += dy;
}

void TAngleMeasure::SetVisible(bool visible) {
    TGeoObject::SetVisible(visible);
    // A shown measure needs its angle visible too; hiding the measure leaves the angle alone.
    if (visible) {
        if (TGeoObject* angle = Parent(0)) {
            angle->SetVisible(true);
        }
    }
}

std::string TAngleMeasure::ValueText() const {
    // The two escaped bytes are the degree sign in UTF-8.
    return FixedText(value * 180 / std::numbers::pi, 0, 1) + " \xC2\xB0 ";
}

void TAngleMeasure::DrawLines(const TRect& frame) {
    const TAngle* angle = AsAngle(Parent(0));
    if (!angle) {
        return;
    }
    const double beta = MiddleOf(*angle);
    // The leader's target is the midpoint of the arc itself, at the full radius.
    DrawLeader(frame, {angle->px[1] + angle->arcRadius * std::cos(beta),
                       angle->py[1] - angle->arcRadius * std::sin(beta)});
}

/*
 * Keeps an angle as copies of its three points, with index 1 as the vertex, plus the two arm
 * directions and the arc radius. Recompute refreshes the copies and directions from the parents
 * and sets the defined and range flags; Draw and DistanceTo use these stored values and do not
 * look at the parents. The flag swapped, which picks the order in which the parents' points are
 * copied, outlives a call and is stored with the object. Changes of visibility, radius and names
 * are passed on to child objects.
 */
#include "model/angle.h"

#include <cmath>
#include <numbers>

#include "model/drawing.h"
#include "model/geometry.h"
#include "model/kinds.h"
#include "model/model_context.h"
#include "model/object_cast.h"
#include "settings/display_settings.h"

TAngle::TAngle(TDrawing& drawing, std::int16_t p1, std::int16_t vertex, std::int16_t p3,
               bool visible)
    : TGeoObject(drawing, visible) {
    kind = kAngle;
    AutoName('w');
    AddParent(p3);
    // The vertex goes between the two arm points, since Recompute takes parent 1 as the centre.
    AddParent(vertex);
    AddParent(p1);
    // Set before Recompute, which needs the radius for the range test and swapped for the order of
    // the arms.
    arcRadius = Context().Settings().angleArcRadius;
    swapped = false;
    Recompute();
    Draw();
}

TAngle::TAngle(TStream& s) : TGeoObject(s) {
    // The read order must match Store exactly, as the values carry no tags.
    for (int i = 0; i < 3; ++i) {
        px[i] = s.ReadReal();
        py[i] = s.ReadReal();
    }
    startAngle = s.ReadReal();
    endAngle = s.ReadReal();
    arcRadius = s.ReadReal();
    swapped = s.ReadBool();
}

void TAngle::Store(TStream& s) const {
    TGeoObject::Store(s);
    for (int i = 0; i < 3; ++i) {
        s.WriteReal(px[i]);
        s.WriteReal(py[i]);
    }
    s.WriteReal(startAngle);
    s.WriteReal(endAngle);
    s.WriteReal(arcRadius);
    s.WriteBool(swapped);
}

std::string TAngle::Describe() const {
    return FormatText(1510, {NameText(), ParentName(0), ParentName(1), ParentName(2)});
}

double TAngle::DistanceTo(int x, int y) {
    // 10000 stands for no hit and remains when the point is off the rim or outside the sweep.
    hitDistance = 10000;
    const TRealPoint p{static_cast<double>(x), static_cast<double>(y)};
    // Distance to the rim of the full circle; the sweep is tested afterwards.
    const double d = std::fabs(Distance(p, {px[1], py[1]}) - arcRadius);
    if (d < Context().Settings().catchRange) {
        const double phi = DirectionAngle(p.x - px[1], p.y - py[1]);
        // endAngle can lie beyond a full turn, so a direction below startAngle is tried again one
        // turn later. With a sweep from 5.5 to 6.8, phi = 0.3 fails the first test but passes the
        // second as 6.58.
        if ((startAngle <= phi && phi < endAngle) ||
            (phi < startAngle && phi + 2 * std::numbers::pi < endAngle)) {
            hitDistance = d;
        }
    }
    return hitDistance;
}

void TAngle::SetStyle(std::int16_t newColour, std::int16_t width, std::int16_t newLineStyle,
                      std::int16_t) {
    SetLineStyle(newColour, width, newLineStyle);
}

void TAngle::ComputeAngles() {
    startAngle = DirectionAngle(px[0] - px[1], py[0] - py[1]);
    endAngle = DirectionAngle(px[2] - px[1], py[2] - py[1]);
    // Keeps endAngle at or above startAngle, so that their difference is the sweep: 5.5 and 0.5
    // become 5.5 and 6.78, a sweep of 1.28.
    if (endAngle < startAngle) {
        endAngle += 2 * std::numbers::pi;
    }
}

void TAngle::Recompute() {
    flags |= OF_DEFINED;
    const TBasePoint* points[3];
    for (int i = 0; i < 3; ++i) {
        points[i] = AsPoint(Parent(i));
        if (!points[i] || !points[i]->IsDefined()) {
            flags &= ~OF_DEFINED;
        }
    }
    if (flags <= 0x2000) {
        return;
    }
    for (int i = 0; i < 3; ++i) {
        const TBasePoint* p = points[swapped ? 2 - i : i];
        px[i] = p->x;
        py[i] = p->y;
    }
    auto coincides = [&](int i) {
        return std::fabs(px[i] - px[1]) + std::fabs(py[i] - py[1]) < Epsilon;
    };
    // An arm without length has no direction, so the angle is undefined.
    if (coincides(0) || coincides(2)) {
        flags &= ~OF_DEFINED;
    } else {
        ComputeAngles();
        if (!Context().Settings().angleOrientation && endAngle - startAngle > std::numbers::pi) {
            swapped = !swapped;
            px[0] = points[2]->x;
            py[0] = points[2]->y;
            px[2] = points[0]->x;
            py[2] = points[0]->y;
            ComputeAngles();
        }
    }
    SetRangeFlag();
}

void TAngle::SetRangeFlag() {
    // The whole circle must fit, not just its centre: a vertex at x = 32750 with radius 30 reaches
    // 32780 and is out of range.
    bool inRange = std::fabs(px[1]) + arcRadius < 32767 && std::fabs(py[1]) + arcRadius < 32767;
    for (int i = 0; i < 3; ++i) {
        inRange = inRange && CoordsInRange({px[i], py[i]});
    }
    if (inRange) {
        flags |= OF_IN_RANGE;
    } else {
        flags &= ~OF_IN_RANGE;
    }
}

// Scaling by a positive k keeps the arm directions, so startAngle and endAngle need no update, but
// the radius and the range flag do.
void TAngle::ScaleAbout(double cx, double cy, double k) {
    for (int i = 0; i < 3; ++i) {
        px[i] = cx + (px[i] - cx) * k;
        py[i] = cy + (py[i] - cy) * k;
    }
    arcRadius *= k;
    SetRangeFlag();
}

void TAngle::Translate(double dx, double dy) {
    for (int i = 0; i < 3; ++i) {
        px[i] += dx;
        py[i] += dy;
    }
}

void TAngle::Draw() {
    if (!IsShown()) {
        return;
    }
    TModelContext& ctx = Context();
    TDC* dc = ctx.output.dc;
    if (!dc) {
        return;
    }
    SelectStatePen();
    const TRealPoint v{px[1], py[1]};
    const double rho = arcRadius;
    if (std::fabs((endAngle - startAngle) - std::numbers::pi / 2) > ctx.Settings().angleTolerance) {
        // Arc takes the circle's bounding box and two points of which only the direction from the
        // centre matters, so the arm points need not lie on the arc.
        dc->Arc(DeviceCoord(v.x - rho), DeviceCoord(v.y - rho), DeviceCoord(v.x + rho),
                DeviceCoord(v.y + rho), DeviceCoord(px[0]), DeviceCoord(py[0]), DeviceCoord(px[2]),
                DeviceCoord(py[2]));
        return;
    }
    const double l1 = std::hypot(px[0] - v.x, py[0] - v.y);
    const double l3 = std::hypot(px[2] - v.x, py[2] - v.y);
    // Both arms are cut to length rho, and their sum is the outer corner. For a vertex at the
    // origin, rho 30 and arms to (100, 0) and (0, 50), the mark runs (30, 0), (30, 30), (0, 30).
    const TRealPoint a{rho * (px[0] - v.x) / l1, rho * (py[0] - v.y) / l1};
    const TRealPoint e{rho * (px[2] - v.x) / l3, rho * (py[2] - v.y) / l3};
    const TPoint mark[3] = {DevicePoint({v.x + a.x, v.y + a.y}),
                            DevicePoint({v.x + a.x + e.x, v.y + a.y + e.y}),
                            DevicePoint({v.x + e.x, v.y + e.y})};
    dc->Polyline(mark, 3);
}

TGeoObject* TAngle::FirstChildOfKind(int childKind) const {
    for (std::size_t i = 0; i < children.Size(); ++i) {
        TGeoObject* child = ChildAt(i);
        if (child && child->kind == childKind) {
            return child;
        }
    }
    return nullptr;
}

void TAngle::SetVisible(bool visible) {
    TGeoObject::SetVisible(visible);
    // Only hiding is passed down to the measure; showing the angle leaves a hidden measure hidden.
    // TAngleMeasure::SetVisible does the reverse, so the two calls do not chase each other.
    if (!visible) {
        if (TGeoObject* measure = FirstChildOfKind(kAngleMeasure)) {
            measure->SetVisible(false);
        }
    }
}

void TAngle::DragArc() {
    // Erase has to come before the radius changes, while the object still describes the arc on the
    // screen.
    Erase();
    arcRadius = Distance({px[1], py[1]}, {static_cast<double>(Drawing().dragX),
                                          static_cast<double>(Drawing().dragY)});
    Draw();
    // The label and the measure draw as themselves, for outputs that track each picture.
    if (flags & OF_LABELLED) {
        if (TGeoObject* label = FirstChildOfKind(kAngleLabel)) {
            const TDrawingObjectScope scope(Context().output, label->Number());
            label->Update();
        }
    }
    // The measure takes its position from arcRadius, so it must be updated after the new value is
    // set.
    if (TGeoObject* measure = FirstChildOfKind(kAngleMeasure)) {
        const TDrawingObjectScope scope(Context().output, measure->Number());
        measure->Update();
    }
}

void TAngle::ParentRenamed() {
    for (std::size_t i = 0; i < children.Size(); ++i) {
        if (TGeoObject* child = ChildAt(i)) {
            child->ParentRenamed();
        }
    }
}

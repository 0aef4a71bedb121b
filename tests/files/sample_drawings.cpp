#include "sample_drawings.h"

#include <cmath>
#include <memory>

#include "files/geo_document.h"
#include "model/angle.h"
#include "model/angle_measure.h"
#include "model/base_point.h"
#include "model/circle.h"
#include "model/line_intersection.h"
#include "model/midpoint.h"
#include "model/name_label.h"
#include "model/perp_bisector.h"
#include "model/segment.h"
#include "settings/display_settings.h"

namespace {

enum : std::int16_t { kBlack = 0, kRed = 2, kBlue = 3, kGreen = 7 };
enum : std::int16_t { kSolid = 0, kDashed = 1 };

// A new drawing as the program starts it in its window: the hidden coordinate system at the
// centre takes P1 to P3 and the names xa and ya.
TDrawing& NewDrawing(TGeoDocument& document) {
    document.Context().area = {1024, 768};
    document.Context().pixelsPerCm = 96 / 2.54;
    TDrawing& d = document.Drawing();
    const TDisplaySettings& settings = document.Context().Settings();
    d.CreateCoordinateSystem(512, 384, settings.coordGridSpacing, settings.coordSystemVisible);
    return d;
}

template <class T, class... Args>
T& Add(TDrawing& d, Args... args) {
    return *d.Add(std::make_unique<T>(d, args..., true));
}

TBasePoint& Point(TDrawing& d, double x, double y) {
    return *d.Add(std::make_unique<TBasePoint>(d, x, y, true));
}

// A point placed on a line or circle by a click at (x, y): bound there and moved onto it.
TBasePoint& PointOn(TDrawing& d, const TGeoObject& carrier, int x, int y) {
    TBasePoint& p = Point(d, x, y);
    p.AddParent(carrier.Number());
    d.dragX = static_cast<std::int16_t>(x);
    d.dragY = static_cast<std::int16_t>(y);
    d.DragUpdate(p.Number());
    return p;
}

void Restyle(TGeoObject& o, std::int16_t colour, std::int16_t width, std::int16_t lineStyle) {
    o.SetStyle(colour, width, lineStyle, -1);
}

// The name shown and moved by (dx, dy) from its standard place, as a user drags it clear of
// the lines.
void Name(TGeoObject& owner, double dx, double dy) {
    owner.ShowName(true);
    auto* label = dynamic_cast<TNameLabel*>(owner.ChildAt(0));
    label->offA += dx;
    label->offB += dy;
    label->Recompute();
}

// The name of a triangle's corner, pushed outwards from the triangle's centre.
void CornerName(TBasePoint& corner, const TBasePoint& a, const TBasePoint& b, const TBasePoint& c) {
    const double mx = (a.x + b.x + c.x) / 3;
    const double my = (a.y + b.y + c.y) / 3;
    const double dx = corner.x - mx;
    const double dy = corner.y - my;
    const double length = std::hypot(dx, dy);
    // The standard place lies 15 right and 10 below; the name goes 18 pixels out instead.
    Name(corner, 18 * dx / length - 15, 18 * dy / length - 10);
}

struct TTriangle {
    TBasePoint& a;
    TBasePoint& b;
    TBasePoint& c;
};

TTriangle Triangle(TDrawing& d, TRealPoint a, TRealPoint b, TRealPoint c) {
    TTriangle t{Point(d, a.x, a.y), Point(d, b.x, b.y), Point(d, c.x, c.y)};
    for (auto [p, q] : {std::pair{&t.a, &t.b}, {&t.b, &t.c}, {&t.c, &t.a}}) {
        Restyle(Add<TSegment>(d, p->Number(), q->Number()), kBlack, 2, kSolid);
    }
    CornerName(t.a, t.a, t.b, t.c);
    CornerName(t.b, t.a, t.b, t.c);
    CornerName(t.c, t.a, t.b, t.c);
    return t;
}

// The circumcircle: two perpendicular bisectors meet in its centre.
void Circumcircle(TGeoDocument& document) {
    TDrawing& d = NewDrawing(document);
    const TTriangle t = Triangle(d, {352, 480}, {700, 500}, {470, 212});
    TGeoObject& ab = Add<TPerpBisector>(d, t.a.Number(), t.b.Number());
    TGeoObject& bc = Add<TPerpBisector>(d, t.b.Number(), t.c.Number());
    Restyle(ab, kRed, 1, kDashed);
    Restyle(bc, kRed, 1, kDashed);
    TBasePoint& centre = Add<TLineIntersection>(d, ab.Number(), bc.Number());
    Restyle(centre, kRed, -1, -1);
    Name(centre, 0, 0);
    Restyle(Add<TCircle>(d, centre.Number(), t.a.Number()), kBlue, 2, kSolid);
}

// Thales' circle: every point of the circle over a diameter sees it at a right angle.
void Thales(TGeoDocument& document) {
    TDrawing& d = NewDrawing(document);
    TBasePoint& a = Point(d, 312, 384);
    TBasePoint& b = Point(d, 712, 384);
    Add<TSegment>(d, a.Number(), b.Number());
    TBasePoint& m = Add<TMidpoint>(d, a.Number(), b.Number());
    TGeoObject& circle = Add<TCircle>(d, m.Number(), b.Number());
    Restyle(circle, kBlue, 2, kSolid);
    TBasePoint& c = PointOn(d, circle, 428, 203);
    Restyle(Add<TSegment>(d, a.Number(), c.Number()), kBlack, 2, kSolid);
    Restyle(Add<TSegment>(d, b.Number(), c.Number()), kBlack, 2, kSolid);
    TAngle& angle = Add<TAngle>(d, a.Number(), c.Number(), b.Number());
    Restyle(angle, kRed, 1, kSolid);
    // The value inside the angle, beyond the right-angle mark, as a user would drag it there.
    TAngleMeasure& measure = Add<TAngleMeasure>(d, angle.Number());
    const double middle = (angle.startAngle + angle.endAngle) / 2;
    measure.textX = 50 * std::cos(middle);
    measure.textY = -50 * std::sin(middle);
    Name(a, -48, -12);
    Name(b, 4, -12);
    Name(m, -15, -34);
    Name(c, -24, -40);
}

// The medians: the three lines from each corner to the midpoint of the opposite side meet in
// one point, the centroid.
void Medians(TGeoDocument& document) {
    TDrawing& d = NewDrawing(document);
    const TTriangle t = Triangle(d, {312, 556}, {732, 536}, {482, 196});
    const std::pair<TBasePoint*, std::pair<TBasePoint*, TBasePoint*>> corners[] = {
        {&t.a, {&t.b, &t.c}}, {&t.b, {&t.c, &t.a}}, {&t.c, {&t.a, &t.b}}};
    std::int16_t medians[3];
    int i = 0;
    for (const auto& [corner, side] : corners) {
        TBasePoint& mid = Add<TMidpoint>(d, side.first->Number(), side.second->Number());
        Restyle(mid, kGreen, -1, -1);
        CornerName(mid, t.a, t.b, t.c);
        TGeoObject& median = Add<TSegment>(d, corner->Number(), mid.Number());
        Restyle(median, kGreen, 1, kSolid);
        medians[i++] = median.Number();
    }
    TBasePoint& centroid = Add<TLineIntersection>(d, medians[0], medians[1]);
    Restyle(centroid, kRed, -1, -1);
    Name(centroid, 4, -10);
}

}  // namespace

const std::vector<TSampleDrawing>& SampleDrawings() {
    static const std::vector<TSampleDrawing> samples = {
        {"UMKREIS.GEO", Circumcircle},
        {"THALES.GEO", Thales},
        {"SEITENH.GEO", Medians},
    };
    return samples;
}

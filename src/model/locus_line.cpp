/*
 * Collects the successive positions of a point and draws them as dots. The constructor takes the
 * first position and Recompute adds more while locusState is 4. Update decides what a change
 * means: from state 3 up it goes through the base class; below that the line is either made
 * undefined, with the drawing's locusDirty set, or detached from its point with the positions
 * kept.
 */
#include "model/locus_line.h"

#include "model/drawing.h"
#include "model/geometry.h"
#include "model/kinds.h"
#include "model/model_context.h"
#include "model/number_list.h"
#include "model/object_cast.h"
#include "settings/display_settings.h"

TLocusLine::TLocusLine(TDrawing& drawing, std::int16_t point) : TGeoObject(drawing, true) {
    kind = kLocusLine;
    AddParent(point);
    if (const TGeoObject* p = Parent(0)) {
        colour = p->colour;
        lineStyle = p->lineStyle;
        penWidth = p->penWidth;
        brush = p->brush;
        pen = p->pen;
    }
    style = 0;
    hitDistance = 10000;
    // Recompute does nothing while the list is empty, so recording depends on this first position.
    if (const TBasePoint* p = AsPoint(Parent(0))) {
        points_.Add(std::make_unique<TLocusPoint>(p->x, p->y));
    }
}

TLocusLine::TLocusLine(TStream& s) : TGeoObject(s) {
    std::unique_ptr<TStreamable> list = Get(s);
    if (!s.Good() || !list) {
        return;
    }
    auto* plain = dynamic_cast<TPlainList*>(list.get());
    if (!plain) {
        s.SetError(stGetError);
        return;
    }
    points_ = TCollection<TLocusPoint>(plain->items.Limit(), plain->items.Delta());
    // Gathered apart from points_, so a wrong item ends the load with no positions taken over.
    std::vector<std::unique_ptr<TLocusPoint>> loaded;
    for (auto& item : plain->items.Items()) {
        if (!item) {
            continue;
        }
        auto* point = dynamic_cast<TLocusPoint*>(item.get());
        if (!point) {
            s.SetError(stGetError);
            return;
        }
        loaded.push_back(std::make_unique<TLocusPoint>(point->x, point->y));
    }
    points_.Items() = std::move(loaded);
}

void TLocusLine::Store(TStream& s) const {
    TGeoObject::Store(s);
    // Writes the tag by hand, so that Get in the loading constructor finds a TPlainList.
    s.WriteInt16(stPlainList);
    points_.Store(s);
}

void TLocusLine::Dismantle() {
    Detach();
    TGeoObject::Dismantle();
}

void TLocusLine::Detach() {
    if (parents[0] > 0) {
        if (TGeoObject* point = Parent(0)) {
            // Runs backwards because EraseAt shifts the later entries down; each entry with this
            // number goes.
            for (std::size_t i = point->children.Size(); i-- > 0;) {
                if (point->children[i] == Number()) {
                    point->children.EraseAt(i);
                }
            }
        }
    }
    // A second call would put 0 in slot 2 and lose the traced point; Update calls this only while
    // parents[0] is set.
    parents[2] = parents[0];
    parents[0] = 0;
}

std::string TLocusLine::Describe() const {
    const int traced = parents[0] > 0 ? 0 : 2;
    if (const TGeoObject* point = Parent(traced)) {
        return FormatText(1531, {point->NameText()});
    }
    return FormatText(1534, {});
}

double TLocusLine::DistanceTo(int, int) {
    return hitDistance;
}

void TLocusLine::Recompute() {
    if (Context().locusState != 4 || points_.Size() == 0) {
        return;
    }
    TBasePoint* p = AsPoint(Parent(0));
    if (!p) {
        return;
    }
    const TLocusPoint& last = *points_.At(points_.Size() - 1);
    // Measured in device pixels from the last stored position; at a spacing of 5 a distance of 5
    // adds nothing.
    if (p->DistanceTo(DeviceCoord(last.x), DeviceCoord(last.y)) >
        Context().Settings().locusPointSpacing) {
        points_.Add(std::make_unique<TLocusPoint>(p->x, p->y));
    }
}

void TLocusLine::Update() {
    if (Context().locusState >= 3) {
        TGeoObject::Update();
    } else if (Context().Settings().autoDeleteLoci) {
        // Only the first change after recording gets through, as the flag is then down.
        if (IsDefined()) {
            Drawing().locusDirty = true;
            flags &= ~OF_DEFINED;
        }
    } else if (parents[0] > 0) {
        Detach();
    }
}

void TLocusLine::ScaleAbout(double cx, double cy, double k) {
    for (auto& p : points_.Items()) {
        p->x = cx + (p->x - cx) * k;
        p->y = cy + (p->y - cy) * k;
    }
}

void TLocusLine::Translate(double dx, double dy) {
    for (auto& p : points_.Items()) {
        p->x += dx;
        p->y += dy;
    }
}

// Dots are drawn opaque, so that passing over a dot twice does not remove it.
void TLocusLine::Draw() {
    TModelContext& ctx = Context();
    TDC* dc = ctx.output.dc;
    if (!IsShown() || !dc || points_.Size() == 0) {
        return;
    }
    SelectStatePen();
    ctx.SelectBrush(brush);
    const int previous = dc->SetROP2(R2_COPYPEN);
    const int s = ctx.Settings().pointSize;
    // While recording, only the newest dot is drawn; the earlier ones are expected to be on screen
    // already.
    const std::size_t first = ctx.locusState == 4 ? points_.Size() - 1 : 0;
    for (std::size_t i = first; i < points_.Size(); ++i) {
        const TLocusPoint& p = *points_.At(i);
        if (!ctx.InRange({p.x, p.y})) {
            continue;
        }
        const int px = DeviceCoord(p.x);
        const int py = DeviceCoord(p.y);
        // The right and bottom edges are exclusive: s = 3 covers px - 2 to px + 2, centred on the
        // point.
        dc->Ellipse(px - (s - 1), py - (s - 1), px + s, py + s);
    }
    dc->SetROP2(previous);
}

// Dependency-ordered recomputation and the transformations of the whole drawing.

#include <cmath>
#include <cstdlib>

#include "model/base_point.h"
#include "model/drawing.h"
#include "model/geometry.h"
#include "model/model_context.h"

void TDrawing::DragUpdate(std::int16_t n) {
    dragNumber = n;
    if (TGeoObject* object = ObjectByNumber(n)) {
        object->MarkDependants(true);
        Propagate(n, true);
    }
    ClearBindings();
}

void TDrawing::RecomputeDependants(std::int16_t n) {
    dragNumber = n;
    if (TGeoObject* object = ObjectByNumber(n)) {
        object->MarkDependants(true);
        Propagate(n, false);
    }
}

// An object is updated once none of its parents is marked; clearing its mark releases its
// children, which are visited first to last. One reached while another parent is still marked
// is met again through that parent.
void TDrawing::Propagate(std::int16_t n, bool draw) {
    struct TFrame {
        TGeoObject* object;
        std::size_t next;
    };
    std::vector<TFrame> stack;
    TGeoObject* start = ObjectByNumber(n);
    auto visit = [&](TGeoObject* object) {
        if (!(object->flags & OF_MARK) || !object->ParentsUpdated()) {
            return;
        }
        object->flags &= ~OF_MARK;
        if (draw) {
            const TDrawingObjectScope scope(context_->output, object->Number());
            object->Update();
        } else if (object != start) {
            object->Recompute();
        }
        stack.push_back({object, 0});
    };
    visit(start);
    while (!stack.empty()) {
        TFrame& top = stack.back();
        if (top.next >= top.object->children.Size()) {
            stack.pop_back();
            continue;
        }
        TGeoObject* child = top.object->ChildAt(top.next++);
        if (child) {
            visit(child);
        }
    }
}

// Only objects that received a pull-along binding can hold a negative parent; those keep
// their place in the list while one remains.
void TDrawing::ClearBindings() {
    std::vector<std::int16_t> still;
    for (std::int16_t n : bound_) {
        TGeoObject* object = ObjectByNumber(n);
        if (!object) {
            continue;
        }
        if (object->parents[0] < 0) {
            object->RemoveParent(object->parents[0]);
        }
        if (object->parents[0] < 0 || object->parents[1] < 0 || object->parents[2] < 0) {
            still.push_back(n);
        }
    }
    bound_ = std::move(still);
}

void TDrawing::ZoomAbout(double cx, double cy, double k) {
    for (int i = 5; i < Count(); ++i) {
        At(i)->ScaleAbout(cx, cy, k);
    }
    if (Count() == 0) {
        return;
    }
    if (auto* origin = dynamic_cast<TBasePoint*>(At(0))) {
        dragX = static_cast<std::int16_t>(DeviceCoord(origin->x));
        dragY = static_cast<std::int16_t>(DeviceCoord(origin->y));
        DragUpdate(origin->Number());
    }
}

void TDrawing::RescaleAll(double cx, double cy, double k) {
    if (std::fabs(k - 1) + std::fabs(cx) + std::fabs(cy) <= 3 * Epsilon) {
        return;
    }
    for (int i = 0; i < Count(); ++i) {
        At(i)->Rescale(cx, cy, k);
    }
}

void TDrawing::TranslateAll(double dx, double dy) {
    for (int i = 0; i < Count(); ++i) {
        At(i)->Translate(dx, dy);
    }
}

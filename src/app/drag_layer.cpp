/*
 * Speeds up dragging by painting the objects that stay still once and combining that picture with
 * the moving ones for each changed rectangle. Build prepares the layers and must succeed before
 * Compose is called; Drop releases them. If drawing is exclusive-or, the moving objects are drawn
 * straight onto a copy of the still picture. Otherwise each pixel is decided by comparing the
 * drawing positions of the still and moving objects there. Both methods return false when the
 * drawing modes met do not suit the chosen way.
 */
#include "app/drag_layer.h"

#include <algorithm>

#include "app/object_bounds.h"
#include "construct/interaction.h"
#include "model/geo_object.h"
#include "model/model_context.h"

namespace {

constexpr QRgb kNoObject = 0xFF000000u;

// Position 0 is written as 1, so that 0 stays "no object".
QRgb IndexColour(int position) {
    return kNoObject | static_cast<QRgb>(position + 1);
}

TRect ToRect(const QRect& r) {
    // QRect's right and bottom are inclusive, hence the added 1: a width of 10 from 0 has right 9
    // and becomes 10 here.
    return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

// Writes rows directly without clipping, so the rectangle must lie inside the image.
void Fill(TQtImageDC& dc, const QRect& r, QRgb colour) {
    QImage& pixels = dc.Pixels();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        std::fill(row + r.left(), row + r.right() + 1, colour);
    }
}

}  // namespace

void TDragLayer::Drop() {
    moving_.clear();
    positions_.clear();
    still_.reset();
    stillIndex_.reset();
    movingColour_.reset();
    movingIndex_.reset();
}

bool TDragLayer::Holds(const std::vector<std::int16_t>& moving) const {
    // A subset of the objects built for also counts as held, and an empty list does whenever a
    // still picture exists.
    return still_ &&
           std::all_of(moving.begin(), moving.end(), [this](std::int16_t n) { return Moving(n); });
}

std::unique_ptr<TQtImageDC> TDragLayer::Layer(QSize size, double dotsPerInch) const {
    auto dc = std::make_unique<TQtImageDC>(size.width(), size.height(), dotsPerInch);
    context_.ApplyDisplayMode(*dc);
    return dc;
}

bool TDragLayer::Build(QSize size, double dotsPerInch, const std::vector<std::int16_t>& moving,
                       std::vector<int> positions, bool exclusiveOr) {
    Drop();
    for (const std::int16_t n : moving) {
        if (n >= 0) {
            moving_.resize(std::max(moving_.size(), static_cast<std::size_t>(n) + 1), false);
            moving_[static_cast<std::size_t>(n)] = true;
        }
    }
    std::sort(positions.begin(), positions.end());
    positions_ = std::move(positions);
    exclusiveOr_ = exclusiveOr;
    still_ = Layer(size, dotsPerInch);
    core_.Paint(
        *still_, [this](const TGeoObject& object, int) { return !Moving(object.Number()); }, false);
    const TQtDC::TMixCount mix = still_->MixCount();
    // One plain copy among exclusive-or drawing, or the reverse, makes the result depend on an
    // order this way cannot reproduce, so the layers are given up.
    if (exclusiveOr ? mix.copies != 0 : mix.exclusive != 0) {
        Drop();
        return false;
    }
    if (!exclusiveOr) {
        stillIndex_ = Layer(size, dotsPerInch);
        stillIndex_->Pixels().fill(kNoObject);
        PaintIndices(*stillIndex_, nullptr, nullptr);
        movingColour_ = Layer(size, dotsPerInch);
        movingIndex_ = Layer(size, dotsPerInch);
    }
    return true;
}

void TDragLayer::PaintIndices(TQtImageDC& dc, const QRect* clip, const TObjectBounds* bounds) {
    const auto indexed = [&](const TGeoObject& object, int position) {
        const bool moving = Moving(object.Number());
        // Without a clip the still objects are indexed over the whole image; with one, only moving
        // objects that may reach it. A clip therefore needs bounds as well.
        if (clip == nullptr ? moving : !moving || !bounds->MayReach(object.Number(), *clip)) {
            return false;
        }
        dc.SetIndexColour(IndexColour(position));
        return true;
    };
    if (clip == nullptr) {
        core_.Paint(dc, indexed, false);
    } else {
        dc.SetClipRect(ToRect(*clip));
        core_.PaintAt(dc, positions_, indexed);
        dc.ClearClipRect();
    }
    dc.SetIndexColour(std::nullopt);
}

bool TDragLayer::Compose(TQtImageDC& screen, const QRect& r, const TObjectBounds& bounds) {
    const auto reaching = [&](const TGeoObject& object, int) {
        return Moving(object.Number()) && bounds.MayReach(object.Number(), r);
    };
    QImage& out = screen.Pixels();
    const QImage& still = still_->Image();
    if (exclusiveOr_) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(still.constScanLine(y));
            auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
            std::copy(from + r.left(), from + r.right() + 1, to + r.left());
        }
        // Counting starts afresh so that the result judges this call's drawing alone, including
        // the frame. On false the screen has already been changed within the rectangle.
        screen.MixCount() = {};
        screen.SetClipRect(ToRect(r));
        core_.PaintAt(screen, positions_, reaching);
        core_.PaintFrame(screen);
        screen.ClearClipRect();
        return screen.MixCount().copies == 0;
    }
    Fill(*movingColour_, r, 0xFFFFFFFFu);
    movingColour_->MixCount() = {};
    movingColour_->SetClipRect(ToRect(r));
    core_.PaintAt(*movingColour_, positions_, reaching);
    movingColour_->ClearClipRect();
    // Leaves before the screen is touched.
    if (movingColour_->MixCount().exclusive != 0) {
        return false;
    }
    Fill(*movingIndex_, r, kNoObject);
    PaintIndices(*movingIndex_, &r, &bounds);
    const QImage& stillIndex = stillIndex_->Image();
    const QImage& colour = movingColour_->Image();
    const QImage& index = movingIndex_->Image();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* sc = reinterpret_cast<const QRgb*>(still.constScanLine(y));
        const auto* si = reinterpret_cast<const QRgb*>(stillIndex.constScanLine(y));
        const auto* mc = reinterpret_cast<const QRgb*>(colour.constScanLine(y));
        const auto* mi = reinterpret_cast<const QRgb*>(index.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            // The higher position wins, as in a full paint. A still object at position 4 is stored
            // as 5 and hides a moving one at 2, stored as 3, but not one at 7, stored as 8. Where
            // nothing moving was drawn the index is 0, so the still colour stays. The mask drops
            // the alpha byte.
            to[x] = (mi[x] & 0xFFFFFFu) > (si[x] & 0xFFFFFFu) ? mc[x] : sc[x];
        }
    }
    screen.SetClipRect(ToRect(r));
    // The frame comes last because the loop above has overwritten every pixel of the rectangle.
    core_.PaintFrame(screen);
    screen.ClearClipRect();
    return true;
}

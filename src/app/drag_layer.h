#pragma once
// The picture of the objects that stand still while a drag moves others. It is drawn once,
// when the first step has shown which objects move; every changed rectangle of a later step
// is then made from it and the moving objects alone, so that a step costs what the moving
// objects cost, not what the drawing holds. The result equals a full repaint: with opaque
// drawing the last object in order that writes a pixel decides it, so beside the colours the
// layer keeps which object wrote each pixel, and a moving object shows only where it comes
// later than that one; exclusive-or pictures combine in any order.

#include <QRect>
#include <QSize>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/qt/qt_image_dc.h"

class TInteraction;
class TModelContext;
class TObjectBounds;

class TDragLayer {
  public:
    TDragLayer(TInteraction& core, TModelContext& context) : core_(core), context_(context) {}

    void Drop();
    // True when the layer was drawn for moving objects that include all of these numbers.
    bool Holds(const std::vector<std::int16_t>& moving) const;
    // Draws the still picture for a drag that moves the objects of these numbers, found at
    // these positions of the drawing. False, and nothing kept, when the still objects mix
    // exclusive-or and copying.
    bool Build(QSize size, double dotsPerInch, const std::vector<std::int16_t>& moving,
               std::vector<int> positions, bool exclusiveOr);
    // Makes r of the screen from the still picture and the moving objects that may reach
    // into it. False when a moving object drew in the other mix mode; r is then unfinished.
    bool Compose(TQtImageDC& screen, const QRect& r, const TObjectBounds& bounds);

  private:
    bool Moving(int number) const {
        return number >= 0 && static_cast<std::size_t>(number) < moving_.size() &&
               moving_[static_cast<std::size_t>(number)];
    }
    std::unique_ptr<TQtImageDC> Layer(QSize size, double dotsPerInch) const;
    // Draws the still objects, or the moving ones that may reach into clip, in index colours:
    // which one wrote each pixel last.
    void PaintIndices(TQtImageDC& dc, const QRect* clip, const TObjectBounds* bounds);

    TInteraction& core_;
    TModelContext& context_;
    std::vector<bool> moving_;
    // Where the moving objects stand in the drawing, in drawing order.
    std::vector<int> positions_;
    bool exclusiveOr_ = false;
    std::unique_ptr<TQtImageDC> still_;
    std::unique_ptr<TQtImageDC> stillIndex_;
    std::unique_ptr<TQtImageDC> movingColour_;
    std::unique_ptr<TQtImageDC> movingIndex_;
};

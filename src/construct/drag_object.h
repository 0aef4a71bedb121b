#pragma once
// The object dragged in the idle drag mode: a base point, line or circle with everything that
// depends on it, an angle's arc, or a label, measure or text box.

#include <cstdint>

#include "platform/types.h"

class TDrawing;
struct THitList;

class TDragObject {
  public:
    // Takes the hit of the smallest kind (the newest on equal kinds). A base circle keeps the
    // grab offset so that it does not jump; a label, measure or text box starts its own drag.
    // False when there is no hit.
    bool Grab(TDrawing& drawing, const THitList& hits, TPoint mouse);
    // Moves the object to the mouse; its dependants follow in dependency order.
    void Follow(TDrawing& drawing, TPoint mouse) const;
    // A label, measure or text box takes its new place.
    void Drop(TDrawing& drawing);

    std::int16_t Number() const { return number_; }
    // Kinds above 70 are moved in mode 1.
    bool IsLabel() const { return kind_ > 70; }
    void Clear() {
        number_ = 0;
        kind_ = 0;
    }

  private:
    std::int16_t number_ = 0;
    int kind_ = 0;
};

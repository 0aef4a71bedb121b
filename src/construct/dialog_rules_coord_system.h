#pragma once
// KOORD_SYSTEM ("Koordinatensystem ändern") without its controls: the two flags, the
// three-state grid box, the spacing buttons and what "Okay" does to the five objects of the
// coordinate system at the start of every drawing.

#include <cstdint>

class TDrawing;

enum : int {
    kGridButton1 = 108,
    kGridButton2 = 109,
    kGridButton5 = 110,
};

enum class TGridBoxState { Unticked, Ticked, Grey };

class TCoordSystemForm {
  public:
    // Reads the origin (the first object of the drawing).
    explicit TCoordSystemForm(const TDrawing& drawing);

    bool Visible() const { return visible_; }
    bool GridMarked() const { return gridMarked_; }
    // Grey while the coordinate system is hidden.
    TGridBoxState GridBox() const;
    // The ticked spacing button, 0 for none.
    int SpacingButton() const { return spacingButton_; }

    void ClickVisible() { visible_ = !visible_; }
    // Toggles only while the coordinate system is to be shown.
    void ClickGrid();
    void ClickSpacing(int button);

    // "Okay": the origin's spacing (0 without grid points), origin and axes shown or hidden,
    // the unit points hidden.
    void Apply(TDrawing& drawing) const;

  private:
    bool visible_ = false;
    bool gridMarked_ = false;
    int spacingButton_ = 0;
};

#pragma once
// The editing commands on existing objects: hide or show, delete with the dependants, restyle
// from the toolbar's form page, clear the drawing, undo one step and undelete.

#include <cstdint>

class TConstructModes;
class TDrawing;

class TEditCommands {
  public:
    explicit TEditCommands(TConstructModes& modes) : modes_(modes) {}

    // Completion of mode 112; the coordinate system is shown or hidden as a whole.
    void HideOrShow(std::int16_t number);
    // Completion of mode 114.
    void Delete(std::int16_t number);
    // Completion of mode 119: the form and colour chosen on the toolbar's page 3.
    void Restyle(std::int16_t number);
    // The end of mode 119: unused pens and brushes are dropped.
    void EndRestyle();
    // Commands 118, 203 and 204.
    void ClearDrawing();
    void UndoStep();
    void Undelete();

  private:
    TDrawing& Drawing() const;
    void DeleteCoordinateSystem();

    TConstructModes& modes_;
};

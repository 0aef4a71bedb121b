#pragma once
// The commands that open the text windows: the construction description, inserting and
// editing a text box, and the coordinate system dialog.

#include <cstdint>

class TConstructModes;

class TTextCommands {
  public:
    explicit TTextCommands(TConstructModes& modes) : modes_(modes) {}

    // Command 92 (also Ctrl+T): KONSTR_BESCHR, then the end of whatever mode ran.
    void ShowDescription();
    // Command 90: KOMMENTAR on a new 300 × 150 box, then the new text box.
    void InsertTextBox();
    // Naming applied to a text box: KOMMENTAR on its text and place.
    void EditTextBox(std::int16_t number);
    // Command 241: KOORD_SYSTEM, a full repaint and the idle mode.
    void EditCoordinateSystem();

  private:
    TConstructModes& modes_;
};

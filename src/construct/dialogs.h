#pragma once
// The dialogs that the command modes open, without their widgets. The application opens the
// real dialogs; tests answer them from a script.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "construct/dialog_rules_term.h"
#include "platform/types.h"

class TConstructDialogs {
  public:
    virtual ~TConstructDialogs() = default;

    // EINGABE_KONST with the label text: true on OK, with the buffer holding the typed text
    // (at most size − 1 characters, commas turned into points); on Cancel the buffer stays.
    virtual bool AskConstant(const std::string& label, std::string& buffer, std::size_t size) = 0;

    // Opens the modeless EINGABE_TERM, or shows it again when it is open. Its acceptance fills
    // buffer and value and posts command 93 to the drawing window; its cancel sends Escape.
    // False when the dialog cannot be created.
    virtual bool OpenTermInput(const std::string& label, std::string& buffer, TTermRange range,
                               double& value) = 0;
    // The drawing window forgets the open EINGABE_TERM (its command was confirmed or ended).
    virtual void ForgetTermInput() = 0;
    // The end of command mode 157 closes TERM_EINGABE.
    virtual void CloseWatchedTerms() = 0;
    // The name of a picked measure, into the open EINGABE_TERM or else into TERM_EINGABE.
    virtual void InsertReference(const std::string& text) = 0;

    // PUNKT_KOORD with x and y proposed: true on OK with both set.
    virtual bool AskCoordinates(double& x, double& y) = 0;

    // AUSWAHL of the objects under the mouse: on OK the candidates hold the chosen one only,
    // on Cancel none.
    virtual bool ChooseObject(std::vector<std::int16_t>& candidates) = 0;

    // OBJEKTEDITOR on the object with that number.
    virtual bool EditObject(std::int16_t number) = 0;

    // KONSTR_BESCHR on the drawing, modal.
    virtual void ShowConstructionText() = 0;
    // KOMMENTAR over rect (screen coordinates) with the text of the buffer: true on OK with
    // rect the new area and buffer the new text (at most capacity characters, lines joined by
    // CR LF); on Cancel both stay.
    virtual bool EditComment(const std::string& caption, TRect& rect, std::string& buffer,
                             std::size_t capacity) = 0;
    // Where the drawing window's client area lies on the screen.
    virtual TPoint ScreenOrigin() = 0;
    // KOORD_SYSTEM on the drawing, modal: true on OK, with the coordinate system changed.
    virtual bool EditCoordinateSystem() = 0;
    // The modeless OKAY_FERTIG with that title, shown and given the focus; hidden again.
    virtual void ShowReady(const std::string& caption) = 0;
    virtual void HideReady() = 0;
};

#pragma once
// What the construction commands make once their picks are complete, and the commands that
// ask for a value before their mode starts: the fixed length, the radius or angle term and the
// point with coordinates.

#include <cstdint>
#include <string>

#include "construct/command_modes.h"
#include "construct/rubber_band.h"

class TConstructModes;
class TDrawing;
class TGeoObject;
class TMessageBox;
struct TPickList;

class TConstructions {
  public:
    explicit TConstructions(TConstructModes& modes) : modes_(modes) {}

    // The action of the mode with the picks and the click; false when the mode has none.
    bool Run(int mode, const TPickList& picks, const TMouseEvent& click);
    // The value and the term text that the duplicate test compares for the mode.
    double DuplicateValue(int mode) const;
    std::string DuplicateTerm(int mode) const;

    // Command 128: EINGABE_KONST, then mode 128.
    void StartFixedLength();
    // Commands 129 and 139: EINGABE_TERM and mode 94, in which measures are picked into it.
    void StartTermCommand(int command);
    // Command 93, the term was confirmed: the mode that waits for its picks.
    void TermConfirmed();
    // The picking mode of term command 129 or 139 with the term last confirmed.
    void EnterTermMode(int command);
    // Command 149: PUNKT_KOORD and the new point.
    void PointWithCoordinates();
    // Command 131 starts a new polygon.
    void StartPolygon();
    // A double click in mode 131 picks the first vertex; 0 before there is one.
    std::int16_t PolygonFirstVertex() const { return polygonFirst_; }

    void RubberMove(const TMouseEvent& event);
    void RubberRelease(const TMouseEvent& event);
    // Escape while a band is drawn erases it.
    void CancelRubberBand();

    // Texts kept from the last use, as the dialogs propose them again.
    std::string lengthText = "5.0";
    std::string radiusText = "5.0";
    std::string angleText = "35.0";
    // The fixed length in pixels; the value of the radius or angle term (0 for a term that
    // reads measures).
    double fixedLength = 0;
    double termValue = 0;

  private:
    TDrawing& Drawing() const;
    TMessageBox& Messages() const;
    // Inserts a new visible object.
    template <class T, class... Args>
    T* Make(Args... args);
    void Side(std::int16_t a, std::int16_t b);
    void RubberStart(int mode, const TMouseEvent& event);
    void Triangle(const TPickList& picks);
    void PolygonStep(std::int16_t p);
    void Intersection(std::int16_t a, std::int16_t b);
    void FixedLengthSegment(std::int16_t a, std::int16_t d);
    void AngleLine(int mode, const TPickList& picks);
    void AngleMeasure(const TPickList& picks);
    void PickedMeasure(std::int16_t measure);
    void NameObject(std::int16_t number);

    TConstructModes& modes_;
    TRubberBand rubber_;
    int rubberMode_ = 0;
    int termCommand_ = 0;
    std::int16_t polygonFirst_ = 0;
    std::int16_t polygonPrevious_ = 0;
};

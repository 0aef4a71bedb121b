#pragma once
// What the objects of one drawing draw and compute with: the style tables, the live settings,
// the drawing area that bounds the range disk, the screen scale and the current output.

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/geometry.h"
#include "platform/dc.h"
#include "platform/types.h"

class TStyleTables;
class TTextOutput;
struct TDisplaySettings;

// The current output: normally the drawing window's context, replaced while a whole drawing
// is drawn elsewhere (printer, picture export).
struct TOutputState {
    TDC* dc = nullptr;
    // Straight objects / circles draw their broken lines themselves, with solid pens.
    bool printStyleLines = false;
    bool printStyleCircles = false;
    // lineStyle of the object being drawn in print style.
    std::int16_t brokenPattern = 0;
    // The clipping box of the output, when it has one; ticks and grid fill it.
    std::optional<TRect> clipBox;
    // The object whose picture is being drawn, for an output that keeps track of where each
    // object lies; 0 for drawing that belongs to no one object.
    std::int16_t drawingObject = 0;
};

// Names the object that draws while the scope lasts.
class TDrawingObjectScope {
  public:
    TDrawingObjectScope(TOutputState& output, std::int16_t number)
        : output_(output), previous_(output.drawingObject) {
        output.drawingObject = number;
    }
    ~TDrawingObjectScope() { output_.drawingObject = previous_; }
    TDrawingObjectScope(const TDrawingObjectScope&) = delete;
    TDrawingObjectScope& operator=(const TDrawingObjectScope&) = delete;

  private:
    TOutputState& output_;
    std::int16_t previous_;
};

class TModelContext {
  public:
    TModelContext(TStyleTables& styles, TDisplaySettings& settings)
        : styles_(&styles), settings_(&settings) {}

    TStyleTables& Styles() const { return *styles_; }
    // A loaded file brings its own tables.
    void SetStyles(TStyleTables& styles) { styles_ = &styles; }
    TDisplaySettings& Settings() const { return *settings_; }

    TOutputState output;
    // The program's one text output for names, measures and text boxes; none in tests that
    // draw no text.
    TTextOutput* textOutput = nullptr;
    // The interaction's locus state: 4 while a locus recording drag runs, 3 and above while a
    // locus action is in progress.
    std::int16_t locusState = 0;
    // The drawing window's client area; the range disk and internal clipping follow it.
    TDrawingArea area;
    double pixelsPerCm = 96.0 / 2.54;

    TRect ClientRect() const { return {0, 0, area.w, area.h}; }
    TRealPoint RangeCentre() const { return {area.w / 2.0, area.h / 2.0}; }
    // Radius of the range disk.
    double RangeRadius() const;
    bool InRange(TRealPoint p) const { return PointInRange(area, p); }

    // Table indices of the styles an object derives from its members.
    std::int16_t PenFor(int colour, int lineStyle, int width) const;
    std::int16_t BrushFor(int colour) const;
    // Select a pen or brush of the tables by 1-based index into the current output.
    void SelectPen(int index) const;
    void SelectBrush(int index) const;
    void SelectNullBrush() const;
    std::int16_t HighlightPen() const;
    std::int16_t TempShownPen() const;
    std::int16_t MacroPen() const;
    std::int16_t HighlightBrush() const;
    std::int16_t TempShownBrush() const;
    std::int16_t MacroBrush() const;

    // Writes a text into the current output with the current brush as its colour; written
    // receives the rectangle it covers. False, and nothing written, without a text output.
    bool WriteText(int x, int y, std::string_view text, bool centred, TRect& written) const;
    TSize TextExtent(std::string_view text) const;
    int LineHeight() const;

    // Display mode 2 paints over pictures and erases in white; otherwise drawing a picture
    // twice removes it.
    bool ErasesWhite() const;
    // Sets the raster operation of the display mode on a context that is about to be drawn on.
    void ApplyDisplayMode(TDC& dc) const;

  private:
    TStyleTables* styles_;
    TDisplaySettings* settings_;
};

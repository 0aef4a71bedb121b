#pragma once
// A free text in a frame, broken into lines that fit the box width.

#include <string>

#include "model/name_label.h"

enum : std::int16_t { stTextBox = 188 };

class TTextBox : public TNameLabel {
  public:
    // rect gives the top-left corner and the width; the height follows from the lines.
    TTextBox(TDrawing& drawing, std::int16_t boxColour, const TRect& rect, std::string_view text);
    explicit TTextBox(TStream& s);

    std::int16_t StreamType() const override { return stTextBox; }
    // Base record, top-left corner, width and height, the text and its broken form.
    void Store(TStream& s) const override;
    std::string Describe() const override;
    double DistanceTo(int x, int y) override;
    void Recompute() override;
    void Translate(double dx, double dy) override;
    void Draw() override;
    void SetVisible(bool visible) override { TGeoObject::SetVisible(visible); }
    void EndDrag() override;

    // Breaks the text at line ends and at blanks so that every line fits the width; the
    // height becomes the number of lines times the line height, plus 2.
    void Wrap();

    std::int16_t boxWidth = 0;
    std::int16_t boxHeight = 0;
    std::string text;
    std::string wrapped;  // lines, each ended by CR LF
};

/*
 * Holds a framed text both as typed and as broken lines. Wrap derives the lines and the box height
 * from the text and the width, and Draw relies on both, so Wrap must run after a change to either
 * and before the next Draw. Store writes both forms, so a loaded box needs no new wrapping.
 * Recompute has no position to derive and only follows the mouse during a drag.
 */
#include "model/text_box.h"

#include <vector>

#include "model/crlf_lines.h"
#include "model/geometry.h"
#include "model/kinds.h"
#include "model/model_context.h"
#include "model/render.h"

namespace {

// The typed text broken at its line ends: CR, LF or both.
std::vector<std::string> Paragraphs(std::string_view text) {
    // Starting with one part makes an empty text count as one empty line.
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // CR LF is a single line end; without skipping the LF, each would add an empty line.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

}  // namespace

TTextBox::TTextBox(TDrawing& drawing, std::int16_t boxColour, const TRect& rect,
                   std::string_view boxText)
    : TNameLabel(drawing, true), text(boxText) {
    kind = kTextBox;
    posX = rect.left;
    posY = rect.top;
    boxWidth = static_cast<std::int16_t>(rect.Width());
    boxHeight = static_cast<std::int16_t>(rect.Height());
    colour = boxColour;
    brush = Context().BrushFor(colour);
    Wrap();
    Draw();
}

// Reads only the base record through TNameLabel, to match Store, which calls TGeoObject::Store
// directly.
TTextBox::TTextBox(TStream& s) : TNameLabel(s, TBaseRecordOnly{}) {
    posX = s.ReadReal();
    posY = s.ReadReal();
    boxWidth = s.ReadInt16();
    boxHeight = s.ReadInt16();
    text = s.ReadText().value_or(std::string());
    wrapped = s.ReadText().value_or(std::string());
}

void TTextBox::Store(TStream& s) const {
    TGeoObject::Store(s);
    s.WriteReal(posX);
    s.WriteReal(posY);
    s.WriteInt16(boxWidth);
    s.WriteInt16(boxHeight);
    s.WriteText(text);
    s.WriteText(wrapped);
}

std::string TTextBox::Describe() const {
    return FormatText(1536, {});
}

double TTextBox::DistanceTo(int x, int y) {
    const int left = DeviceCoord(posX);
    const int top = DeviceCoord(posY);
    // The answer is 0 inside the box and 10000 elsewhere. The margin between the box and the drawn
    // frame does not count as inside.
    hitDistance = TRect{left, top, left + boxWidth, top + boxHeight}.Contains({x, y}) ? 0 : 10000;
    return hitDistance;
}

void TTextBox::Recompute() {
    if (flags & OF_DRAGGING) {
        FollowMouse();
    }
}

void TTextBox::Translate(double dx, double dy) {
    posX += dx;
    posY += dy;
}

void TTextBox::EndDrag() {
    flags &= ~OF_DRAGGING;
}

void TTextBox::Wrap() {
    const TModelContext& ctx = Context();
    std::vector<std::string> lines;
    for (const std::string& part : Paragraphs(text)) {
        std::string line;
        std::size_t i = 0;
        // If seven characters fit, "one two three" grows to "one two"; adding "three" would be too
        // wide, so that line is finished and "three" starts the next.
        while (i < part.size()) {
            const std::size_t wordStart = part.find_first_not_of(' ', i);
            if (wordStart == std::string::npos) {
                break;  // blanks at the end of a line go
            }
            std::size_t wordEnd = part.find(' ', wordStart);
            if (wordEnd == std::string::npos) {
                wordEnd = part.size();
            }
            // Blanks before a word are kept as typed within a line and at the start of a
            // paragraph, but dropped where a line is broken.
            const std::string blanks = part.substr(i, wordStart - i);
            const std::string word = part.substr(wordStart, wordEnd - wordStart);
            // A word wider than the box stands alone on its line.
            if (!line.empty() && ctx.TextExtent(line + blanks + word).cx > boxWidth) {
                lines.push_back(line);
                line = word;
            } else {
                line += blanks + word;
            }
            i = wordEnd;
        }
        // The line is added even when empty, so blank lines in the typed text keep their height.
        lines.push_back(line);
    }
    wrapped.clear();
    for (const std::string& line : lines) {
        wrapped += line + "\r\n";
    }
    // Three lines of height 16 give 3 * 16 + 2 = 50, replacing the height taken from the
    // rectangle.
    boxHeight = static_cast<std::int16_t>(static_cast<int>(lines.size()) * ctx.LineHeight() + 2);
}

void TTextBox::Draw() {
    if (!IsShown()) {
        return;
    }
    TModelContext& ctx = Context();
    TDC* dc = ctx.output.dc;
    if (!dc) {
        return;
    }
    SelectStatePen();
    const int x = DeviceCoord(posX);
    const int y = DeviceCoord(posY);
    // The fifth point repeats the first because Polyline does not close the figure itself.
    const TPoint frame[5] = {{x - 3, y - 2},
                             {x + boxWidth + 3, y - 2},
                             {x + boxWidth + 3, y + boxHeight + 2},
                             {x - 3, y + boxHeight + 2},
                             {x - 3, y - 2}};
    dc->Polyline(frame, 5);
    SelectTextBrush();
    const int lineHeight = ctx.LineHeight();
    int i = 0;
    for (const std::string& line : CrLfLines(wrapped)) {
        TRect written;
        // An empty line writes nothing but still counts in i, so the lines below keep their
        // places.
        if (!line.empty()) {
            ctx.WriteText(x, y + i * lineHeight, line, false, written);
        }
        ++i;
    }
}

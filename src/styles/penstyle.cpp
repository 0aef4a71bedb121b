/*
 * Keeps a pen description and the logical pen made from it in step: the constructor and Renew both
 * end in CreateHandle. Store and Load share one field order, style, both widths, then colour,
 * which must change on both sides together.
 */
#include "styles/penstyle.h"

#include "styles/colours.h"

TPenStyle::TPenStyle(std::int16_t style, std::int16_t widthX, std::int16_t widthY, TColorRef colour)
    : style_(style), widthX_(widthX), widthY_(widthY), colour_(colour) {
    CreateHandle();
}

std::unique_ptr<TStreamable> TPenStyle::Load(TStream& s) {
    const std::int16_t style = s.ReadInt16();
    const std::int16_t widthX = s.ReadInt16();
    const std::int16_t widthY = s.ReadInt16();
    const TColorRef colour = ReadColour(s);
    if (!s.Good()) {
        return nullptr;
    }
    return std::make_unique<TPenStyle>(style, widthX, widthY, colour);
}

void TPenStyle::Store(TStream& s) const {
    s.WriteInt16(style_);
    s.WriteInt16(widthX_);
    s.WriteInt16(widthY_);
    WriteColour(s, colour_);
}

// Pens that differ only in widthY count as different, although their handles are equal.
bool TPenStyle::SameStyle(const TPenStyle& other) const {
    return style_ == other.style_ && colour_ == other.colour_ && widthX_ == other.widthX_ &&
           widthY_ == other.widthY_;
}

void TPenStyle::Renew(TColorRef colour, std::int16_t width) {
    colour_ = colour;
    widthX_ = width;
    widthY_ = width;
    CreateHandle();
}

void TPenStyle::CreateHandle() {
    // Only widthX reaches the logical pen; widthY lives on in the stream and in comparisons.
    handle_ = TLogPen{style_, widthX_, colour_};
}

/*
 * Keeps a brush description and the logical brush made from it in step: the constructor and Renew
 * both end in CreateHandle. Load must read style, colour and hatch in the order Store writes them;
 * the handle is not stored but made again by the constructor.
 */
#include "styles/brushstyle.h"

#include "styles/colours.h"

TBrushStyle::TBrushStyle(std::uint16_t style, TColorRef colour, std::int16_t hatch)
    : style_(style), colour_(colour), hatch_(hatch) {
    CreateHandle();
}

std::unique_ptr<TStreamable> TBrushStyle::Load(TStream& s) {
    const std::uint16_t style = s.ReadUint16();
    const TColorRef colour = ReadColour(s);
    const std::int16_t hatch = s.ReadInt16();
    if (!s.Good()) {
        return nullptr;
    }
    return std::make_unique<TBrushStyle>(style, colour, hatch);
}

void TBrushStyle::Store(TStream& s) const {
    s.WriteUint16(style_);
    WriteColour(s, colour_);
    s.WriteInt16(hatch_);
}

// The handle follows from these three fields, so comparing them is enough; the used mark does not
// count.
bool TBrushStyle::SameStyle(const TBrushStyle& other) const {
    return style_ == other.style_ && colour_ == other.colour_ && hatch_ == other.hatch_;
}

void TBrushStyle::Renew(TColorRef colour) {
    colour_ = colour;
    CreateHandle();
}

void TBrushStyle::CreateHandle() {
    handle_ = TLogBrush{style_, colour_, hatch_};
}

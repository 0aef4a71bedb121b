/*
 * Turns the style tables, settings and current output into the calls that drawing objects need.
 * Pen and brush requests go to the tables, by style to get an index and by index to select a
 * handle. Selecting and writing do nothing without a device context, so objects can compute
 * without an output.
 */
#include "model/model_context.h"

#include <cmath>

#include "settings/display_settings.h"
#include "styles/styletables.h"
#include "styles/text_output.h"

double TModelContext::RangeRadius() const {
    const TRealPoint m = RangeCentre();
    // For an 800 by 600 area the centre is (400, 300) and the radius just over 500, so the disk
    // about the centre reaches past the corners.
    return std::sqrt(m.x * m.x + m.y * m.y + 1);
}

std::int16_t TModelContext::PenFor(int colour, int lineStyle, int width) const {
    const auto w = static_cast<std::int16_t>(width);
    return styles_->pens.PenIndex(colour, static_cast<std::int16_t>(lineStyle), w, w);
}

std::int16_t TModelContext::BrushFor(int colour) const {
    return styles_->brushes.BrushIndex(colour, BS_SOLID, 0);
}

void TModelContext::SelectPen(int index) const {
    if (output.dc) {
        output.dc->SelectPen(styles_->pens.PenHandle(index));
    }
}

void TModelContext::SelectBrush(int index) const {
    if (output.dc) {
        output.dc->SelectBrush(styles_->brushes.BrushHandle(index));
    }
}

void TModelContext::SelectNullBrush() const {
    if (output.dc) {
        output.dc->SelectBrush(TLogBrush{BS_NULL, 0, 0});
    }
}

std::int16_t TModelContext::HighlightPen() const {
    return styles_->penStates.highlight;
}
std::int16_t TModelContext::TempShownPen() const {
    return styles_->penStates.shown;
}
std::int16_t TModelContext::MacroPen() const {
    return styles_->penStates.macroStart;
}
std::int16_t TModelContext::HighlightBrush() const {
    return styles_->brushStates.highlight;
}
std::int16_t TModelContext::TempShownBrush() const {
    return styles_->brushStates.shown;
}
std::int16_t TModelContext::MacroBrush() const {
    return styles_->brushStates.macroStart;
}

bool TModelContext::ErasesWhite() const {
    return settings_->drawMode == 2;
}

void TModelContext::ApplyDisplayMode(TDC& dc) const {
    // R2_NOTXORPEN inverts, so drawing the same picture twice restores the background; R2_COPYPEN
    // simply overwrites.
    dc.SetROP2(ErasesWhite() ? R2_COPYPEN : R2_NOTXORPEN);
}

bool TModelContext::WriteText(int x, int y, std::string_view text, bool centred,
                              TRect& written) const {
    // On failure written keeps what the caller put in it.
    if (!output.dc || !textOutput || !(textOutput->Ready() || textOutput->Direct())) {
        return false;
    }
    // The caller must have selected the text's brush before this.
    if (textOutput->Direct()) {
        // Written straight into a picture, names and measures keep the colour that the
        // screen's blit gives them: the brush's.
        output.dc->SetTextColor(output.dc->CurrentBrush().colour);
    }
    textOutput->WriteText(*output.dc, x, y, text, centred);
    // Read after the call, since the values describe the last text; x 10 and width 30 give a right
    // edge of 40.
    written = {textOutput->LastX(), textOutput->LastY(),
               textOutput->LastX() + textOutput->LastWidth(),
               textOutput->LastY() + textOutput->LastHeight()};
    return true;
}

TSize TModelContext::TextExtent(std::string_view text) const {
    if (!output.dc || !textOutput) {
        return {};
    }
    return textOutput->Extent(*output.dc, text);
}

int TModelContext::LineHeight() const {
    return textOutput ? textOutput->LineHeight() : 0;
}

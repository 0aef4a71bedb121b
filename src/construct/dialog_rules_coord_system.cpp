/*
 * Copies the origin's visibility and grid spacing into form state, lets clicks change that state,
 * and writes it back only in Apply. The drawing stays untouched until then, so dropping the form
 * discards the edits.
 */
#include "construct/dialog_rules_coord_system.h"

#include "model/drawing.h"
#include "model/origin.h"

namespace {

TOrigin* OriginOf(const TDrawing& drawing) {
    return drawing.Count() > 0 ? dynamic_cast<TOrigin*>(drawing.At(0)) : nullptr;
}

// Spacing 0 maps to the button for 2, so ticking the grid box of a drawing without a grid gives
// spacing 2. Another value, such as 3, ticks no button, and SpacingOfButton then hands the current
// 3 back.
int ButtonForSpacing(std::int16_t grid) {
    switch (grid) {
        case 1:
            return kGridButton1;
        case 5:
            return kGridButton5;
        case 0:
        case 2:
            return kGridButton2;
        default:
            return 0;
    }
}

std::int16_t SpacingOfButton(int button, std::int16_t current) {
    switch (button) {
        case kGridButton1:
            return 1;
        case kGridButton2:
            return 2;
        case kGridButton5:
            return 5;
        default:
            return current;
    }
}

}  // namespace

TCoordSystemForm::TCoordSystemForm(const TDrawing& drawing) {
    if (const TOrigin* origin = OriginOf(drawing)) {
        visible_ = origin->IsShown();
        gridMarked_ = origin->grid >= 1;
        spacingButton_ = ButtonForSpacing(origin->grid);
    }
}

TGridBoxState TCoordSystemForm::GridBox() const {
    if (!visible_) {
        return TGridBoxState::Grey;
    }
    return gridMarked_ ? TGridBoxState::Ticked : TGridBoxState::Unticked;
}

void TCoordSystemForm::ClickGrid() {
    if (visible_) {
        gridMarked_ = !gridMarked_;
    }
}

void TCoordSystemForm::ClickSpacing(int button) {
    // The range test relies on the three button ids being consecutive, 108 to 110.
    if (button >= kGridButton1 && button <= kGridButton5) {
        spacingButton_ = button;
    }
}

void TCoordSystemForm::Apply(TDrawing& drawing) const {
    TOrigin* origin = OriginOf(drawing);
    // The loops below index objects 0 to 4 directly, so a shorter drawing is left unchanged.
    if (!origin || drawing.Count() < 5) {
        return;
    }
    origin->grid = gridMarked_ ? SpacingOfButton(spacingButton_, origin->grid) : 0;
    for (int i = 0; i < 3; ++i) {
        drawing.At(i)->SetVisible(visible_);
    }
    for (int i = 3; i < 5; ++i) {
        drawing.At(i)->SetVisible(false);
    }
}

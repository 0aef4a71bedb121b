#include "files/version_upgrade.h"

#include "model/drawing.h"
#include "model/model_context.h"
#include "settings/display_settings.h"

namespace {

// Files before 1.3 have no coordinate system; the call leaves one that is there.
void AddCoordinateSystem(TDrawing& drawing) {
    const TModelContext& context = drawing.Context();
    const TRealPoint centre = context.RangeCentre();
    drawing.CreateCoordinateSystem(centre.x, centre.y, context.Settings().coordGridSpacing,
                                   context.Settings().coordSystemVisible);
}

}  // namespace

void UpgradeDrawing(TDrawing& drawing, const std::string& header) {
    if (header <= "ORTHEX 1.2") {
        AddCoordinateSystem(drawing);
    }
}

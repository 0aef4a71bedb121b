#pragma once
// A drawing on its own model context, with the coordinate system of an 800 x 600 window, for
// the benchmarks of the model.

#include <memory>

#include "model/base_point.h"
#include "model/drawing.h"
#include "model/model_context.h"
#include "settings/display_settings.h"
#include "styles/styletables.h"

struct TModelScene {
    TStyleTables styles;
    TDisplaySettings settings;
    TModelContext ctx{styles, settings};
    std::unique_ptr<TDrawing> drawing;

    TModelScene() {
        ctx.area = {800, 600};
        drawing = std::make_unique<TDrawing>(ctx);
        drawing->CreateCoordinateSystem(400, 300, 1, false);
    }
    std::int16_t Point(double x, double y) {
        return drawing->Add(std::make_unique<TBasePoint>(*drawing, x, y, true))->Number();
    }
};

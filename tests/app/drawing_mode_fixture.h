#pragma once
// A main window whose drawing window runs in the drawing mode of the test's parameter: 2
// (opaque, erasing in white) or 0 (exclusive-or); and the picture a full repaint draws, which
// is what the screen must hold after any sequence of events.

#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "app_fixture.h"
#include "platform/qt/qt_image_dc.h"

class TDrawingModeTest : public ::testing::TestWithParam<int>, public TAppFixture {
  protected:
    void SetUp() override {
        Start();
        settings.drawMode = static_cast<std::int16_t>(GetParam());
        Core().SetDrawMode(false);
        Draw().RepaintNow();
    }
    QImage FullRepaint() {
        TQtImageDC dc(Draw().width(), Draw().height(), Draw().logicalDpiX());
        document.Context().ApplyDisplayMode(dc);
        Core().Paint(dc);
        return dc.Image();
    }
};

inline std::string DrawingModeName(const ::testing::TestParamInfo<int>& mode) {
    return mode.param == 2 ? "Opaque" : "ExclusiveOr";
}

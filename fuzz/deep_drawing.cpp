// One GEO file drives a whole session: it is loaded, described, drawn into an off-screen
// image, each draggable object is dragged a few steps, the last step is undone, one object is
// deleted with its dependants, and the drawing is saved to memory and loaded again. Nothing
// may crash, hang or leak, and what was saved must load.

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "construct/drag_object.h"
#include "construct/hit_list.h"
#include "files/drawing_files.h"
#include "files/geo_document.h"
#include "files/geo_format.h"
#include "files/style_compaction.h"
#include "model/base_point.h"
#include "model/drawing.h"
#include "model/drawing_output.h"
#include "model/geometry.h"
#include "platform/messagebox.h"
#include "platform/qt/qt_image_dc.h"
#include "platform/stream.h"
#include "settings/display_settings.h"

namespace {

class TSilentBox : public TMessageBox {
  public:
    int Show(const std::string&, const std::string&, unsigned) override { return IDOK; }
    void Beep() override {}
};

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

constexpr int kWidth = 320;
constexpr int kHeight = 240;
// Enough objects to reach every kind in a small file, few enough to keep a run quick.
constexpr int kMaxDragged = 24;

bool Load(TGeoDocument& document, std::vector<std::uint8_t> bytes) {
    document.Context().area = {kWidth, kHeight};
    TMemoryStream s(std::move(bytes));
    TSilentBox box;
    return LoadDrawingFrom(document, s, box);
}

void DragEach(TDrawing& drawing, TQtImageDC& dc) {
    const int end = std::min(drawing.activeEnd, 5 + kMaxDragged);
    for (int i = 5; i <= end && i < drawing.Count(); ++i) {
        TGeoObject* object = drawing.At(i);
        TPoint mouse{kWidth / 2, kHeight / 2};
        if (const auto* point = dynamic_cast<const TBasePoint*>(object)) {
            mouse = DevicePoint({point->x, point->y});
        }
        TDragObject drag;
        if (!drag.Grab(drawing, THitList{{object->Number()}, {}}, mouse)) {
            continue;
        }
        for (int step = 1; step <= 3; ++step) {
            drag.Follow(drawing, {mouse.x + 9 * step, mouse.y - 7 * step});
        }
        drag.Drop(drawing);
    }
    DrawAll(drawing, dc);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    RegisterGeoStreamTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TDisplaySettings settings;
    TGeoDocument document(settings);
    if (!Load(document, std::vector<std::uint8_t>(data, data + size))) {
        return 0;
    }
    TDrawing& drawing = document.Drawing();
    std::string text;
    drawing.DescribeAll(text, std::numeric_limits<std::size_t>::max());

    TQtImageDC dc(kWidth, kHeight, 96);
    DrawAll(drawing, dc);
    DragEach(drawing, dc);
    drawing.Undo();
    DrawAll(drawing, dc);
    if (drawing.activeEnd > 5) {
        drawing.DeleteWithDependants(drawing.At(5)->Number());
        DrawAll(drawing, dc);
    }

    drawing.DiscardWithdrawn();
    CompactStyles(drawing, document.Styles());
    TMemoryStream saved;
    WriteGeoFile(saved, document);
    Check(saved.Good());
    TGeoDocument again(settings);
    Check(Load(again, saved.Data()));
    return 0;
}

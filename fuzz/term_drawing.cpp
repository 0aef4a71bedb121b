// Parses arbitrary bytes as a term against a real drawing with a few named points, a line and
// a circle: as a plain term and as the radius term of a term circle, which registers with the
// measures it reads. The drawing is then dragged and the circle deleted; nothing may crash and
// the relations between the objects must stay intact.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "model/base_point.h"
#include "model/circle.h"
#include "model/drawing.h"
#include "model/drawing_terms.h"
#include "model/line.h"
#include "model/model_context.h"
#include "model/model_stream_types.h"
#include "model/term_circle.h"
#include "platform/cp1252.h"
#include "settings/display_settings.h"
#include "styles/styletables.h"
#include "terms/term.h"

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

struct TWorld {
    TStyleTables styles;
    TDisplaySettings settings;
    TModelContext ctx{styles, settings};
    std::unique_ptr<TDrawing> drawing;
    TBasePoint* a = nullptr;

    TWorld() {
        ctx.area = {800, 600};
        drawing = std::make_unique<TDrawing>(ctx);
        drawing->CreateCoordinateSystem(400, 300, 1, false);
        a = Named(300, 300, "A");
        TBasePoint* b = Named(400, 300, "B");
        TBasePoint* c = Named(400, 200, "C");
        Named(250, 250, "Ä1");
        drawing->Add(std::make_unique<TLine>(*drawing, a->Number(), b->Number(), true))
            ->SetName("g");
        drawing->Add(std::make_unique<TCircle>(*drawing, c->Number(), b->Number(), true))
            ->SetName("k");
    }
    TBasePoint* Named(double x, double y, const char* name) {
        TBasePoint* p = drawing->Add(std::make_unique<TBasePoint>(*drawing, x, y, true));
        p->SetName(name);
        return p;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = [] {
        RegisterModelStreamTypes();
        return true;
    }();
    (void)registered;
    const std::string text =
        Utf8Left(Cp1252ToUtf8(std::string(reinterpret_cast<const char*>(data), size)), 255);

    TWorld world;
    TDrawing& d = *world.drawing;
    TDrawingTerms view(d);
    TTerm term;
    term.Parse(view, text);
    double value = 0;
    term.Evaluate(view, 1, value);
    if (term.Status() == tsValid) {
        auto copy = term.Copy();
        copy->Regenerate(view);
        if (copy->Status() == tsValid && !copy->Text().empty() &&
            Utf8Length(copy->Text()) < kMaxTermText) {
            TTerm again;
            again.Parse(view, copy->Text());
            // Not compared with the original: a distance measure names its parents in its
            // own order, so «D(A;B)» prints as «d(B;A)».
            Check(again.Status() == tsValid);
        }
    }

    auto* circle = d.Add(std::make_unique<TTermCircle>(d, world.a->Number(), text, true));
    const std::int16_t n = circle->Number();
    d.dragX = 280;
    d.dragY = 310;
    d.DragUpdate(world.a->Number());
    Check(d.CheckRelations());
    TMemoryStream out;
    Put(out, &d);
    Check(out.Good());
    d.DeleteWithDependants(n);
    Check(d.ObjectByNumber(n) == nullptr);
    Check(d.CheckRelations());
    return 0;
}

/*
 * Gives model tests a ready drawing and a way to look at what is drawn. Objects are created
 * through Make, which hands them to the drawing and returns a plain pointer for the test to use.
 * Drag moves an object as the mouse would, by setting the drag position and updating the drawing.
 * On the output side, drawing calls end up in a list together with the pen, brush and raster mode
 * in force at that moment.
 */
#pragma once
// A new drawing with its coordinate system on an 800 × 600 window, and a recording device
// context for tests where the exact drawing calls matter.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/base_point.h"
#include "model/drawing.h"
#include "model/model_context.h"
#include "model/model_stream_types.h"
#include "platform/dc.h"
#include "settings/display_settings.h"
#include "styles/streamtypes.h"
#include "styles/styletables.h"

// Selecting a tool changes the state without adding an entry. Text output, filling and clipping
// leave no trace, and BitBlt answers false, so this log shows lines and shapes only.
class TRecordingDC : public TDC {
  public:
    struct TCall {
        std::string op;
        std::vector<int> args;
        int rop;
        TLogPen pen;
        TLogBrush brush;
    };
    std::vector<TCall> calls;

    void Record(std::string op, std::vector<int> args) {
        // The tools are copied into the entry, so later selections do not change what an earlier
        // call shows.
        calls.push_back({std::move(op), std::move(args), rop_, pen_, brush_});
    }
    std::vector<TCall> Only(const std::string& op) const {
        std::vector<TCall> out;
        for (const auto& c : calls) {
            if (c.op == op) {
                out.push_back(c);
            }
        }
        return out;
    }

    void SelectPen(const TLogPen& pen) override { pen_ = pen; }
    void SelectBrush(const TLogBrush& brush) override { brush_ = brush; }
    TLogPen CurrentPen() const override { return pen_; }
    TLogBrush CurrentBrush() const override { return brush_; }
    // The previous mode is returned, as in the Windows function, so that drawing code can restore
    // it afterwards.
    int SetROP2(int mode) override { return std::exchange(rop_, mode); }
    int GetROP2() const override { return rop_; }
    void MoveTo(int x, int y) override { Record("MoveTo", {x, y}); }
    void LineTo(int x, int y) override { Record("LineTo", {x, y}); }
    void Polyline(const TPoint* p, int n) override {
        std::vector<int> args;
        for (int i = 0; i < n; ++i) {
            args.push_back(p[i].x);
            args.push_back(p[i].y);
        }
        Record("Polyline", args);
    }
    void Rectangle(int l, int t, int r, int b) override { Record("Rectangle", {l, t, r, b}); }
    void Ellipse(int l, int t, int r, int b) override { Record("Ellipse", {l, t, r, b}); }
    // Only the fact that a polygon was drawn is kept; its corners are dropped, unlike those of
    // Polyline.
    void Polygon(const TPoint*, int) override { Record("Polygon", {}); }
    void Arc(int l, int t, int r, int b, int x3, int y3, int x4, int y4) override {
        Record("Arc", {l, t, r, b, x3, y3, x4, y4});
    }
    void FillRect(const TRect&, const TLogBrush&) override {}
    void SetClipRect(const TRect&) override {}
    void ClearClipRect() override {}
    void SelectFont(const TLogFont& f) override { font_ = f; }
    TLogFont CurrentFont() const override { return font_; }
    void SetTextColor(TColorRef) override {}
    TSize GetTabbedTextExtent(std::string_view) override { return {}; }
    void TabbedTextOut(int, int, std::string_view) override {}
    std::unique_ptr<TDC> CreateCompatibleMonochrome(int, int) override { return nullptr; }
    bool BitBlt(int, int, int, int, TDC&, int, int, std::uint32_t) override { return false; }
    int DeviceCaps(TDeviceCap) const override { return 0; }

  private:
    TLogPen pen_;
    TLogBrush brush_;
    TLogFont font_;
    int rop_ = R2_COPYPEN;
};

// The members are initialised in the order of declaration: ctx needs styles and settings, the
// drawing needs ctx, and the reference needs the finished drawing. They must not be reordered.
// Destruction runs backwards, so the drawing goes before its context.
struct TModelFixture {
    TStyleTables styles;
    TDisplaySettings settings;
    TModelContext ctx{styles, settings};
    std::unique_ptr<TDrawing> owned;
    TDrawing& drawing;

    TModelFixture() : owned(MakeDrawing(ctx)), drawing(*owned) {}

    static std::unique_ptr<TDrawing> MakeDrawing(TModelContext& context) {
        // A fixture is built for each test, but the stream types are registered once per process,
        // when this static is first initialised.
        static const bool registered = [] {
            RegisterStyleStreamTypes();
            RegisterModelStreamTypes();
            return true;
        }();
        (void)registered;
        // The window size is set before the drawing exists; (400, 300) below is its middle.
        context.area = {800, 600};
        auto d = std::make_unique<TDrawing>(context);
        d->CreateCoordinateSystem(400, 300, 1, false);
        return d;
    }

    template <class T, class... A>
    T* Make(A&&... args) {
        // The drawing owns the object from here on, so the returned pointer must not be deleted by
        // a test and ends with the object.
        return drawing.Add(std::make_unique<T>(drawing, std::forward<A>(args)...));
    }
    TBasePoint* Point(double x, double y, bool visible = true) {
        return Make<TBasePoint>(x, y, visible);
    }
    void Drag(const TGeoObject* o, int x, int y) {
        // DragUpdate gets just the number and takes the target from these fields, so they must be
        // set first. They hold 16 bits, which limits the targets a test can use.
        drawing.dragX = static_cast<std::int16_t>(x);
        drawing.dragY = static_cast<std::int16_t>(y);
        drawing.DragUpdate(o->Number());
    }
};

#include "print/print_drawing.h"

#include <algorithm>

#include "model/drawing.h"
#include "model/model_context.h"
#include "platform/messagebox.h"
#include "platform/printer.h"
#include "platform/strings.h"
#include "print/drawing_picture.h"
#include "print/figure_box.h"
#include "print/page_mapping.h"
#include "print/print_texts.h"
#include "settings/display_settings.h"

namespace {

enum : int {
    idleStatusText = 400,
    noPrinterText = 568,
    printerErrorCaption = 567,
    attentionCaption = 528,
};

constexpr double kMmPerInch = 25.4;

TPageCaps PageCapsOf(const TDC& dc) {
    TPageCaps page;
    page.horzRes = dc.DeviceCaps(TDeviceCap::HorzRes);
    page.vertRes = dc.DeviceCaps(TDeviceCap::VertRes);
    // From the resolution rather than the whole millimetres, so that lengths come out exact.
    const int dpiX = dc.DeviceCaps(TDeviceCap::LogPixelsX);
    const int dpiY = dc.DeviceCaps(TDeviceCap::LogPixelsY);
    page.horzSizeMm =
        dpiX > 0 ? page.horzRes * kMmPerInch / dpiX : dc.DeviceCaps(TDeviceCap::HorzSizeMm);
    page.vertSizeMm =
        dpiY > 0 ? page.vertRes * kMmPerInch / dpiY : dc.DeviceCaps(TDeviceCap::VertSizeMm);
    return page;
}

bool Known(const TPrinter& printer, const std::string& name) {
    const auto list = printer.Printers();
    return std::any_of(list.begin(), list.end(),
                       [&](const TPrinterEntry& e) { return e.name == name; });
}

void Status(const TPrintRequest& request, const std::string& text) {
    if (request.showStatus) {
        request.showStatus(text);
    }
}

}  // namespace

TPrintResult PrintDrawing(TDrawing& drawing, TPrinter& printer, const TPrintRequest& request,
                          TMessageBox& box) {
    const auto noPrinter = [&] {
        MessageByNumber(box, noPrinterText, printerErrorCaption, MB_OK | MB_ICONSTOP);
        return TPrintResult::NoPrinter;
    };
    if (!Known(printer, request.printerName)) {
        return noPrinter();
    }
    Status(request, printingStatusText);
    TDC* dc = printer.BeginJob(request.printerName, request.title, request.pdfPath);
    if (!dc) {
        Status(request, LoadText(idleStatusText));
        return noPrinter();
    }
    if (request.progress) {
        request.progress->Show(request.title, request.printerName, request.port);
    }

    const TModelContext& ctx = drawing.Context();
    const TDisplaySettings& settings = ctx.Settings();
    const auto placement = static_cast<TPagePlacement>(settings.printPlacement);
    const TPageMapping mapping = PlacedPageMapping(
        PageCapsOf(*dc), placement, settings.printScale, settings.printMargin, ctx.pixelsPerCm,
        placement == TPagePlacement::TrueSize ? TRect{} : FigureBox(drawing));
    // The clip rectangle is given in printer pixels, before the mapping takes effect.
    dc->SetClipRect(mapping.clip);
    dc->SetMapping({0, 0}, mapping.windowExt, mapping.viewportOrg, mapping.viewportExt);
    // Printer pens draw their dashes in printer pixels, far too fine on paper: broken lines
    // are always drawn by the objects themselves.
    DrawPicture(drawing, *dc, LogicalClip(mapping));

    TPrintResult result = TPrintResult::Printed;
    if (request.progress && request.progress->Cancelled()) {
        printer.AbortJob();
        result = TPrintResult::Cancelled;
    } else if (!printer.EndJob()) {
        result = TPrintResult::Failed;
    }
    if (request.progress) {
        request.progress->Hide();
    }
    if (result != TPrintResult::Printed) {
        const TPrintFailure why = result == TPrintResult::Cancelled ? TPrintFailure::Cancelled
                                                                    : TPrintFailure::PrinterError;
        box.Show(PrintFailureText(request.title, why), LoadText(attentionCaption),
                 MB_OK | MB_ICONSTOP);
    }
    Status(request, LoadText(idleStatusText));
    return result;
}

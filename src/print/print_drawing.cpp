/*
 * Takes one print job from the check of the printer to the report of its outcome. PrintDrawing
 * begins the job, lets DrawPrintPages fill the pages while the progress object is asked for a
 * cancel, and then either ends or aborts the job. Once the status line shows the printing text,
 * each way out puts the idle text back.
 */
#include "print/print_drawing.h"

#include <algorithm>

#include "model/drawing.h"
#include "platform/messagebox.h"
#include "platform/printer.h"
#include "platform/strings.h"
#include "print/print_page.h"
#include "print/print_texts.h"

namespace {

enum : int {
    idleStatusText = 400,
    noPrinterText = 568,
    printerErrorCaption = 567,
    attentionCaption = 528,
};

// Names are compared exactly, against the list as the printer object gives it now.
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
    // Checked before the status text changes, so this way out has nothing to restore.
    if (!Known(printer, request.printerName)) {
        return noPrinter();
    }
    Status(request, printingStatusText);
    TDC* dc = printer.BeginJob(request.printerName, request.title, request.pdfPath);
    // No job exists here and the progress dialog was not shown yet, so only the status line needs
    // resetting.
    if (!dc) {
        Status(request, LoadText(idleStatusText));
        return noPrinter();
    }
    if (request.progress) {
        request.progress->Show(request.title, request.printerName, request.port);
    }

    // Without a progress object the job cannot be cancelled and this yields false.
    const auto cancelled = [&request] { return request.progress && request.progress->Cancelled(); };
    const bool complete = DrawPrintPages(
        drawing, *dc, [&printer] { return printer.NewPage(); }, cancelled);

    TPrintResult result = TPrintResult::Printed;
    // Asked once more after drawing, so that a press after the last query inside DrawPrintPages
    // still discards the job even though the pages are complete.
    if (cancelled() || !complete) {
        // Without a cancel, only a page that could not be started ends the drawing early.
        result = cancelled() ? TPrintResult::Cancelled : TPrintResult::Failed;
        // A begun job gets either AbortJob or EndJob, not both.
        printer.AbortJob();
    } else if (!printer.EndJob()) {
        // Pages that were drawn completely still count as failed when the job cannot be closed.
        result = TPrintResult::Failed;
    }
    // Hidden before the report, so the abort dialog does not stand beside the message box.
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

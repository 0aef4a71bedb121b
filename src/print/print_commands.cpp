/*
 * Connects the main window's environment with the printer dialogs and the print job.
 * PrinterOptionsCommand hands the setup dialog two callbacks, one for the page setup and one for
 * the preview, both working on the printer name the dialog passes in. PrintCommand turns the
 * current selection and the file name into a TPrintRequest and lets PrintDrawing do the job.
 */
#include "print/print_commands.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

#include "model/geo_object.h"
#include "platform/messagebox.h"
#include "platform/qt/qt_printer.h"
#include "platform/strings.h"
#include "print/print_abort_dialog.h"
#include "print/print_preview.h"
#include "print/printer_selection.h"
#include "print/printer_setup_dialog.h"
#include "print/printout_title.h"

namespace {

enum : int { pdfWrittenText = 1732, pdfWrittenCaption = 1733 };

// An unknown name counts as not PDF; PrintDrawing then refuses it as a missing printer.
bool IsPdfEntry(const TPrinter& printer, const std::string& name) {
    for (const TPrinterEntry& entry : printer.Printers()) {
        if (entry.name == name) {
            return entry.isPdf;
        }
    }
    return false;
}

// Paper and orientation of the named printer, kept for the following jobs.
void SetUpPrinter(TPrinter& printer, const std::string& name, QWidget* parent) {
    auto* qtPrinter = dynamic_cast<TQtPrinter*>(&printer);
    const std::unique_ptr<QPrinter> device = qtPrinter ? qtPrinter->Device(name, {}) : nullptr;
    // There is no device when the printer is not a TQtPrinter or Device returned none; nothing is
    // shown then.
    if (!device) {
        return;
    }
    QPageSetupDialog dialog(device.get(), parent);
    if (dialog.exec() == QDialog::Accepted) {
        // The dialog changes only this temporary device, so its layout must be handed to the
        // printer object or it would be lost with the device.
        qtPrinter->SetPageLayout(device->pageLayout());
    }
}

// The pages as they would print on the named printer; true when printing is to follow.
bool Preview(TPrinter& printer, const std::string& name, TDrawing& drawing, QWidget* parent) {
    auto* qtPrinter = dynamic_cast<TQtPrinter*>(&printer);
    const std::unique_ptr<QPrinter> device = qtPrinter ? qtPrinter->Device(name, {}) : nullptr;
    if (!device) {
        return false;
    }
    // The preview uses the device by reference, so the device is declared first and outlives it.
    TPrintPreview preview(parent, *device, drawing);
    // Closing the preview in another way gives a different result code and therefore false.
    return preview.exec() == TPrintPreview::printChosen;
}

}  // namespace

int PrinterOptionsCommand(TPrintEnv& env, TDisplaySettings& settings, TDrawing& drawing) {
    // The callbacks capture env and drawing by reference, which holds because Execute returns
    // before either goes out of scope.
    TPrinterSetupDialog dialog(
        env.dialogs, env.parent, env.printer, env.selection, settings,
        [&env](const std::string& name) { SetUpPrinter(env.printer, name, env.parent); },
        [&env, &drawing](const std::string& name) {
            return Preview(env.printer, name, drawing, env.parent);
        });
    return dialog.Execute();
}

TPrintResult PrintCommand(TPrintEnv& env, TDrawing& drawing, const std::string& geoFileName,
                          bool untitled) {
    TPrintRequest request;
    request.printerName = env.selection.Current();
    const bool toFile = IsPdfEntry(env.printer, request.printerName);
    request.pdfPath = PdfPathFor(geoFileName);
    // choosePdfFile gets the proposed path and may change it in place. Giving up ends the command
    // here, before a job is begun and without a message.
    if (toFile && env.choosePdfFile && !env.choosePdfFile(request.pdfPath)) {
        return TPrintResult::Cancelled;
    }
    // For the PDF entry the abort dialog names the target file as the port, so this has to follow
    // the choice of the path. For other printers the location reported by Qt is shown.
    request.port = toFile ? request.pdfPath
                          : QPrinterInfo::printerInfo(QString::fromStdString(request.printerName))
                                .location()
                                .toStdString();
    request.title = PrintoutTitle(geoFileName, untitled);
    // The request holds only a plain pointer to the dialog, which must live until PrintDrawing
    // returns.
    TPrintAbortDialog abort(env.parent);
    request.progress = &abort;
    request.showStatus = env.showStatus;
    const TPrintResult result = PrintDrawing(drawing, env.printer, request, env.box);
    // Only success is told here, as PrintDrawing has already reported a failure or a cancel.
    if (toFile && result == TPrintResult::Printed) {
        env.box.Show(FillFormat(LoadText(pdfWrittenText), {request.pdfPath}),
                     LoadText(pdfWrittenCaption), MB_OK | MB_ICONINFORMATION);
    }
    return result;
}

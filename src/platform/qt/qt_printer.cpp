/*
 * Runs at most one print job at a time, on an installed printer or into a PDF file. BeginJob
 * builds a device, opens a drawing context on it and keeps both as members until EndJob or
 * AbortJob releases them. NewPage succeeds only between those calls. The context draws on the
 * printer, so it is released first.
 */
#include "platform/qt/qt_printer.h"

#include <QPrinterInfo>

namespace {

const char* const kPdfEntry = "PDF-Datei";

}  // namespace

TQtPrinter::~TQtPrinter() {
    AbortJob();
}

std::vector<TPrinterEntry> TQtPrinter::Printers() const {
    std::vector<TPrinterEntry> list;
    const QString defaultName = QPrinterInfo::defaultPrinterName();
    bool anyDefault = false;
    for (const QString& name : QPrinterInfo::availablePrinterNames()) {
        const bool isDefault = name == defaultName;
        anyDefault = anyDefault || isDefault;
        const QString where = QPrinterInfo::printerInfo(name).location();
        list.push_back({name.toStdString(), isDefault, false, where.toStdString()});
    }
    // Without an installed default printer the file takes its place.
    list.push_back({kPdfEntry, !anyDefault, true, {}});
    return list;
}

std::unique_ptr<QPrinter> TQtPrinter::Device(const std::string& printerName,
                                             const std::string& pdfPath) const {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (printerName == kPdfEntry) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(pdfPath));
    } else {
        const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(printerName));
        if (info.isNull()) {
            return nullptr;
        }
        printer->setPrinterName(info.printerName());
    }
    // A chosen layout also applies to the PDF file, with its own margins instead of zero ones.
    if (layout_) {
        printer->setPageLayout(*layout_);
    } else if (printerName == kPdfEntry) {
        // A file has no unprintable border: the page is the whole sheet.
        printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    }
    return printer;
}

TDC* TQtPrinter::BeginJob(const std::string& printerName, const std::string& title,
                          const std::string& pdfPath) {
    // A running job stays untouched; it must be ended or aborted before the next one.
    if (printer_) {
        return nullptr;
    }
    std::unique_ptr<QPrinter> printer = Device(printerName, pdfPath);
    if (!printer) {
        return nullptr;
    }
    printer->setDocName(QString::fromStdString(title));
    auto dc = std::make_unique<TQtDC>(printer.get());
    // Both objects are still locals here, so a failed start leaves no job behind and BeginJob can
    // be called again.
    if (!dc->Valid()) {
        return nullptr;
    }
    printer_ = std::move(printer);
    dc_ = std::move(dc);
    return dc_.get();
}

bool TQtPrinter::NewPage() {
    return printer_ && printer_->newPage();
}

bool TQtPrinter::EndJob() {
    if (!dc_) {
        return false;
    }
    // The result must be taken before the resets, which destroy the context and its printer.
    const bool sent = dc_->End();
    dc_.reset();
    printer_.reset();
    return sent;
}

void TQtPrinter::AbortJob() {
    // Without a job this does nothing, so the destructor can call it after EndJob too.
    if (printer_) {
        printer_->abort();
    }
    dc_.reset();
    printer_.reset();
}

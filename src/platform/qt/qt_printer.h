#pragma once
// Printers through QPrinter: the installed ones and "PDF-Datei", which writes a PDF file.

#include <QPageLayout>
#include <QPrinter>
#include <memory>
#include <optional>

#include "platform/printer.h"
#include "platform/qt/qt_dc.h"

class TQtPrinter : public TPrinter {
  public:
    ~TQtPrinter() override;

    std::vector<TPrinterEntry> Printers() const override;
    TDC* BeginJob(const std::string& printerName, const std::string& title,
                  const std::string& pdfPath) override;
    bool NewPage() override;
    bool EndJob() override;
    void AbortJob() override;

    // A device set up as a job on that printer would be, for a preview; null for an unknown
    // printer.
    std::unique_ptr<QPrinter> Device(const std::string& printerName,
                                     const std::string& pdfPath) const;

    // Paper and orientation of the following jobs, as the printer's set-up dialog chose them.
    void SetPageLayout(const QPageLayout& layout) { layout_ = layout; }
    const std::optional<QPageLayout>& PageLayout() const { return layout_; }

  private:
    std::optional<QPageLayout> layout_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<TQtDC> dc_;
};

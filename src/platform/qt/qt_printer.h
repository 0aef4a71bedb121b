#pragma once
// Printers through QPrinter: the installed ones and "PDF-Datei", which writes a PDF file.

#include <QPrinter>
#include <memory>

#include "platform/printer.h"
#include "platform/qt/qt_dc.h"

class TQtPrinter : public TPrinter {
  public:
    ~TQtPrinter() override;

    std::vector<TPrinterEntry> Printers() const override;
    TDC* BeginJob(const std::string& printerName, const std::string& title,
                  const std::string& pdfPath) override;
    bool EndJob() override;
    void AbortJob() override;

  private:
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<TQtDC> dc_;
};

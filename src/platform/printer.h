#pragma once
// Printers: the installed ones and the entry that writes a PDF file; one page per job.

#include <string>
#include <vector>

class TDC;

struct TPrinterEntry {
    std::string name;
    bool isDefault = false;
    bool isPdf = false;  // the "PDF-Datei" entry, always the last one
    std::string port;    // where the system says the printer is; empty when it does not know
    friend bool operator==(const TPrinterEntry&, const TPrinterEntry&) = default;
};

class TPrinter {
  public:
    virtual ~TPrinter() = default;

    virtual std::vector<TPrinterEntry> Printers() const = 0;

    // Starts a one-page job named title on the printer of that name; the PDF entry writes to
    // pdfPath. The page's context lives until EndJob or AbortJob; null when the job cannot be
    // started (unknown printer, a job already running, a file that cannot be written).
    virtual TDC* BeginJob(const std::string& printerName, const std::string& title,
                          const std::string& pdfPath) = 0;
    // Starts another page of the running job; false when there is none or it failed.
    virtual bool NewPage() { return false; }
    // Sends the page; false when nothing went out.
    virtual bool EndJob() = 0;
    virtual void AbortJob() = 0;
};

#pragma once
// Printing the drawing on one page of the chosen printer.

#include <functional>
#include <string>

class TDrawing;
class TMessageBox;
class TPrinter;

// The abort dialog while a job runs.
class TPrintProgress {
  public:
    virtual ~TPrintProgress() = default;
    virtual void Show(const std::string& title, const std::string& printer,
                      const std::string& port) = 0;
    // Gives the user the chance to press "Abbrechen"; true once it was pressed.
    virtual bool Cancelled() = 0;
    virtual void Hide() = 0;
};

struct TPrintRequest {
    std::string printerName;
    std::string port;
    // Where the PDF entry writes.
    std::string pdfPath;
    std::string title;
    TPrintProgress* progress = nullptr;
    // The status line of the main window.
    std::function<void(const std::string&)> showStatus;
};

enum class TPrintResult { Printed, NoPrinter, Cancelled, Failed };

// Reports every failure through the box: 568 when the printer cannot be used, the job report
// when the page did not go out.
TPrintResult PrintDrawing(TDrawing& drawing, TPrinter& printer, const TPrintRequest& request,
                          TMessageBox& box);

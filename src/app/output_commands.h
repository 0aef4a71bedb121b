#pragma once
// The commands that send the drawing out of the program: printer options (105), print (106)
// and copy to the clipboard (201). The printer and its selection last for the whole run.

#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_printer.h"
#include "print/printer_selection.h"

class TMainWindow;
struct TPrintEnv;

class TOutputCommands {
  public:
    explicit TOutputCommands(TMainWindow& window) : window_(window), selection_(printer_) {}

    // False for a command that is not one of the three.
    bool Command(int command);

    TQtPrinter& Printer() { return printer_; }
    TQtClipboard& Clipboard() { return clipboard_; }
    TPrinterSelection& Selection() { return selection_; }

  private:
    void PrinterOptions();
    void Print();
    void Copy();
    TPrintEnv Env();

    TMainWindow& window_;
    TQtPrinter printer_;
    TPrinterSelection selection_;
    TQtClipboard clipboard_;
};

#pragma once
// The texts of the print machinery: the abort dialog, the failure report and the status line.

#include <string>

// The reasons this print path can tell apart.
enum class TPrintFailure {
    Cancelled,  // in the abort dialog
    PrinterError,
};

extern const char* const printingStatusText;  // status line while the job runs
extern const char* const abortCaptionText;    // DRUCK_ABBRUCH
extern const char* const abortPrintingText;
extern const char* const abortCancelText;

// "Gedruckt wird" is followed by the title, then these two lines with printer and port.
std::string AbortPrinterLine(const std::string& printer);
std::string AbortPortLine(const std::string& port);

// The report of a job that did not go out.
std::string PrintFailureText(const std::string& title, TPrintFailure reason);

// A printer as the selection list names it: device, " an ", port.
std::string PrinterLabel(const std::string& device, const std::string& port);

/*
 * Holds the fixed German texts of a print job and builds the lines that carry a title, printer or
 * port. The literals are UTF-8, as the abort dialog decodes them with fromUtf8.
 */
#include "print/print_texts.h"

const char* const printingStatusText = "Ausdruck läuft ....... ";
const char* const abortCaptionText = "Ausdruck läuft....     ";
const char* const abortPrintingText = "Gedruckt wird";
const char* const abortCancelText = "Abbrechen";

std::string AbortPrinterLine(const std::string& printer) {
    return "auf dem " + printer;
}

std::string AbortPortLine(const std::string& port) {
    return "an Anschluß " + port;
}

// A cancelled job titled KREIS.GEO gives "'KREIS.GEO' wurde nicht gedruckt," and on the second
// line "weil der Ausdruck abgebrochen wurde."
std::string PrintFailureText(const std::string& title, TPrintFailure reason) {
    const char* because = reason == TPrintFailure::Cancelled ? "der Ausdruck abgebrochen wurde."
                                                             : "ein Druckerfehler aufgetreten ist.";
    return "'" + title + "' wurde nicht gedruckt,\nweil " + because;
}

std::string PrinterLabel(const std::string& device, const std::string& port) {
    // An empty port leaves the bare device name, without a dangling " an ".
    return port.empty() ? device : device + " an " + port;
}

/*
 * Keeps the name of the current printer, picked from the printer list at the start and changed
 * only to names on that list.
 */
#include "print/printer_selection.h"

TPrinterSelection::TPrinterSelection(const TPrinter& printer) : printer_(printer) {
    for (const TPrinterEntry& entry : printer.Printers()) {
        // The first entry is a stand-by until a default turns up: with A, B (default) and C,
        // current_ is A, then B. An empty list leaves it empty.
        if (entry.isDefault || current_.empty()) {
            current_ = entry.name;
        }
        if (entry.isDefault) {
            break;
        }
    }
}

bool TPrinterSelection::Choose(const std::string& name) {
    for (const TPrinterEntry& entry : printer_.Printers()) {
        if (entry.name == name) {
            current_ = name;
            return true;
        }
    }
    return false;
}

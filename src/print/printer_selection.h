#pragma once
// The printer the program prints on: the system's default at start, changed in the printer
// options.

#include <string>

#include "platform/printer.h"

class TPrinterSelection {
  public:
    explicit TPrinterSelection(const TPrinter& printer);

    const std::string& Current() const { return current_; }
    // False, and nothing changes, for a name the printer list does not hold.
    bool Choose(const std::string& name);

  private:
    const TPrinter& printer_;
    std::string current_;
};

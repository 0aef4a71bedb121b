#pragma once
// Prints a term tree back to text; the printed form parses back to the same tree.

#include <string>

#include "terms/term_drawing.h"
#include "terms/term_node.h"

class TTermPrinter {
  public:
    explicit TTermPrinter(const TTermDrawing& drawing) : drawing_(drawing) {}

    std::string Print(const TTermNode* node);
    // 0, or 314 / 315 when a measure is no longer what the term read, or 316 for a damaged
    // tree.
    int LastError() const { return error_; }

  private:
    std::string Measure(const TTermNode& node);
    std::string Fail(int number);

    const TTermDrawing& drawing_;
    int error_ = 0;
};

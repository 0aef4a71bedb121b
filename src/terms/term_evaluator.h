#pragma once
// Computes the value of a term tree. An error does not stop the computation: the failing node
// yields 0 and the number of the last error met stays.

#include "terms/term_drawing.h"
#include "terms/term_node.h"

class TTermEvaluator {
  public:
    TTermEvaluator(const TTermDrawing& drawing, double x) : drawing_(drawing), x_(x) {}

    double Evaluate(const TTermNode* node);
    // 0 when no error was met, otherwise the message number (309 to 316).
    int LastError() const { return error_; }

  private:
    double Compute(const TTermNode& node);
    double Function(std::uint8_t op, double a);
    double Measure(const TTermNode& node);
    double Fail(int number);

    const TTermDrawing& drawing_;
    double x_;
    int error_ = 0;
};

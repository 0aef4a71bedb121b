/*
 * Walks a term tree recursively and yields a finite number in every case. Evaluate is the gate for
 * each node: it rejects missing nodes and non-finite results, while Compute picks the operation
 * and comes back to Evaluate for the operands. Failures go through Fail, which notes the message
 * number and lets the walk continue with 0. The error is not reset between calls, so an evaluator
 * serves one evaluation.
 */
#include "terms/term_evaluator.h"

#include <cmath>
#include <numbers>

#include "terms/numeric.h"

namespace {

// Divisors and cosines smaller than this in magnitude count as zero.
constexpr double kTiny = 1e-10;

}  // namespace

// A later error replaces an earlier one: 1/0 + SQRT(-1) records 309, then 311, and 311 remains.
double TTermEvaluator::Fail(int number) {
    error_ = number;
    return 0;
}

double TTermEvaluator::Evaluate(const TTermNode* node) {
    // Only a damaged stored tree lacks an operand.
    if (!node) {
        return Fail(316);
    }
    const double value = Compute(*node);
    // Results beyond the range of a double are refused where they arise.
    if (!std::isfinite(value)) {
        return Fail(310);
    }
    return value;
}

double TTermEvaluator::Compute(const TTermNode& node) {
    switch (node.op) {
        case toConstant:
            return node.value;
        case toVariable:
            return x_;
        case toAdd: {
            // The left operand gets its own statement because C++ does not fix the order within a
            // sum, and the order decides which error is the last.
            const double a = Evaluate(node.left.get());
            return a + Evaluate(node.right.get());
        }
        case toSubtract: {
            const double a = Evaluate(node.left.get());
            return a - Evaluate(node.right.get());
        }
        case toMultiply: {
            const double a = Evaluate(node.left.get());
            return a * Evaluate(node.right.get());
        }
        case toDivide: {
            // The divisor comes first; when it is too small the dividend is not evaluated, so none
            // of its errors can replace 309.
            const double b = Evaluate(node.right.get());
            if (std::fabs(b) < kTiny) {
                return Fail(309);
            }
            return Evaluate(node.left.get()) / b;
        }
        case toPower: {
            const double a = Evaluate(node.left.get());
            const double b = Evaluate(node.right.get());
            const std::optional<double> r = Power(a, b);
            return r ? *r : Fail(310);
        }
        case toBracket:
            // The content hangs on the right; the node's value merely tells the kind of bracket.
            return Evaluate(node.right.get());
        case toDistance:
        case toAngleWidth:
            return Measure(node);
        default:
            // The two measure codes lie inside this range too, so their cases must stay above it.
            if (node.op >= toFirstFunction && node.op <= toLastFunction) {
                return Function(node.op, Evaluate(node.right.get()));
            }
            return Fail(316);
    }
}

double TTermEvaluator::Function(std::uint8_t op, double a) {
    // Back to the 1-based table position: code 8 is 1 and code 16, the change of sign, is 9.
    // Positions 15 and 16 are the measure calls, which Compute handles itself.
    switch (op - toFirstFunction + 1) {
        case 1:
            return std::sin(DegToRad(a));
        case 2:
            return std::cos(DegToRad(a));
        case 3: {
            const double r = DegToRad(a);
            // At 90 degrees the computed cosine is tiny but not exactly 0, so a comparison with 0
            // would let a huge quotient through.
            if (std::fabs(std::cos(r)) < kTiny) {
                return Fail(310);
            }
            return std::sin(r) / std::cos(r);
        }
        case 4:
            return a < 0 ? Fail(311) : std::sqrt(a);
        case 5:
            return a <= 0 ? Fail(312) : std::log(a);
        case 6:
            return std::exp(a);
        case 7:
            return a <= 0 ? Fail(313) : std::log(a) / std::log(10.0);
        case 8:
            return std::atan(a);
        case 9:
            return -a;
        case 10:
            return std::fabs(a);
        case 11:
            return a * a;
        case 12:
            // Cuts toward zero: -2.75 gives -2, and the fraction below gives -0.75, so both parts
            // add up to the operand.
            return std::trunc(a);
        case 13:
            return a - std::trunc(a);
        case 14:
            // The exponent is -x², not -x²/2.
            return std::exp(-a * a) / std::sqrt(2 * std::numbers::pi);
        case 17:
            return std::fabs(a) > 1 ? Fail(310) : ArcSin(a);
        case 18:
            return std::fabs(a) > 1 ? Fail(310) : ArcCos(a);
        default:
            return Fail(316);
    }
}

double TTermEvaluator::Measure(const TTermNode& node) {
    const bool distance = node.op == toDistance;
    const int notFound = distance ? 314 : 315;
    if (!node.right) {
        return Fail(notFound);
    }
    // The stored number may by now belong to a withdrawn object or one of another kind, so
    // activity, kind and definedness are all checked before the value is used.
    const auto measure = drawing_.ActiveObjectByNumber(NodeNumber(node.right->value));
    const std::int16_t kind = distance ? kKindDistanceMeasure : kKindAngleMeasure;
    if (!measure || measure->kind != kind || !measure->defined) {
        return Fail(notFound);
    }
    // Lengths come out in centimetres and angles in degrees: 100 device units at 40 per centimetre
    // give 2.5.
    return distance ? measure->value / drawing_.PixelsPerCm() : RadToDeg(measure->value);
}

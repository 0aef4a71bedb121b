/*
 * Builds the text of a term by walking its tree recursively: operators join the texts of their
 * subtrees, leaves give a number or x, and measure calls go to Measure, which looks them up in the
 * drawing. A failure does not stop the walk. Fail notes the number in error_ and returns an empty
 * string, so LastError() has to be read along with the result. Print does not reset error_, so it
 * outlasts the call.
 */
#include "terms/term_printer.h"

#include "terms/numeric.h"
#include "terms/term_functions.h"

namespace {

// Indexed by op - toAdd, so the order must follow the operator codes.
constexpr const char* kOperators[] = {" + ", " - ", " * ", " / ", " ^ "};

}  // namespace

std::string TTermPrinter::Fail(int number) {
    error_ = number;
    return {};
}

std::string TTermPrinter::Print(const TTermNode* node) {
    if (!node) {
        return Fail(316);
    }
    switch (node->op) {
        case toConstant:
            return FormatNumber(node->value);
        case toVariable:
            return "x";
        case toAdd:
        case toSubtract:
        case toMultiply:
        case toDivide:
        case toPower: {
            // Printed in a statement of its own, so that an error on the right side comes later
            // and replaces one from the left.
            std::string text = Print(node->left.get());
            return text + kOperators[node->op - toAdd] + Print(node->right.get());
        }
        case toBracket: {
            // Kind 3 gives offset 2 and kind 5 offset 4; the closing sign follows the opening one
            // in the table.
            const std::size_t kind = static_cast<std::size_t>(NodeNumber(node->value));
            // A damaged bracket value prints as plain brackets.
            const std::size_t at = kind == 3 || kind == 5 ? kind - 1 : 0;
            return std::string(1, kTermBrackets[at]) + " " + Print(node->right.get()) + " " +
                   kTermBrackets[at + 1];
        }
        case toChangeSign:
            return "- " + Print(node->right.get());
        case toDistance:
        case toAngleWidth:
            return Measure(*node);
        default:
            // Only the closing bracket is added here, so printForm must bring the opening one.
            if (const TTermFunction* function = TermFunctionOfOp(node->op)) {
                return std::string(function->printForm) + Print(node->right.get()) + " )";
            }
            return Fail(316);
    }
}

std::string TTermPrinter::Measure(const TTermNode& node) {
    const bool distance = node.op == toDistance;
    const int notFound = distance ? 314 : 315;
    const TTermNode* argument = node.right.get();
    if (!argument) {
        return Fail(notFound);
    }
    if (const auto measure = drawing_.ActiveObjectByNumber(NodeNumber(argument->value))) {
        const std::int16_t kind = distance ? kKindDistanceMeasure : kKindAngleMeasure;
        if (measure->kind != kind || !measure->defined) {
            return Fail(notFound);
        }
        return measure->name;
    }
    // The measure is gone: the call is rebuilt from the names it was written with.
    std::string names;
    // Empty slots and objects no longer active are skipped without an error. Names A and B collect
    // as "A;B;", lose the last semicolon and give "d(A;B)"; with no name left the result is "d()".
    if (argument->right) {
        for (std::int16_t number : UnpackParentList(argument->right->value)) {
            if (number == 0) {
                continue;
            }
            if (const auto object = drawing_.ActiveObjectByNumber(number)) {
                names += object->name + ";";
            }
        }
    }
    if (!names.empty()) {
        names.pop_back();
    }
    return std::string(distance ? "d(" : "w(") + names + ")";
}

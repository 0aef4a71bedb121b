#include "terms/term_functions.h"

#include <array>

#include "terms/term_node.h"

namespace {

// SQRT must come before SQR: the first name that is a prefix of the text wins.
constexpr std::array<TTermFunction, 18> kFunctions{{
    {"SIN", "SIN ( "},
    {"COS", "COS ( "},
    {"TAN", "TAN ( "},
    {"SQRT", "SQRT ( "},
    {"LN", "LN ( "},
    {"EXP", "EXP ( "},
    {"LOG", "LOG ( "},
    {"ARCTAN", "ARCTAN ( "},
    {"CS", ""},
    {"ABS", "ABS ( "},
    {"SQR", "SQR ( "},
    {"INT", "INT ( "},
    {"FRAC", "FRAC ( "},
    {"NORMAL", "NORMAL ( "},
    {"D", ""},
    {"W", ""},
    {"ARCSIN", "ARCSIN ( "},
    {"ARCCOS", "ARCCOS ( "},
}};

}  // namespace

std::span<const TTermFunction> TermFunctions() {
    return kFunctions;
}

const TTermFunction* TermFunctionOfOp(std::uint8_t op) {
    if (op < toFirstFunction || op > toLastFunction) {
        return nullptr;
    }
    return &kFunctions[op - toFirstFunction];
}

#pragma once
// The function vocabulary of the term language in its search order: the function number is the
// position (1-based), the node's operation code is the number + 7.

#include <cstdint>
#include <span>
#include <string_view>

struct TTermFunction {
    std::string_view name;       // upper case, as matched against an upper-case copy
    std::string_view printForm;  // the printed opening, followed by the operand and " )"
};

std::span<const TTermFunction> TermFunctions();

// The table entry of a function node's operation code; null for any other code.
const TTermFunction* TermFunctionOfOp(std::uint8_t op);

// The opening brackets of the three kinds; a bracket's value is its 1-based position in "()[]{}"
// and the closing one follows it.
constexpr std::string_view kTermBrackets = "()[]{}";

#pragma once
// A compact prefix form of a term tree for expectations: a constant prints its value ("%g"), the
// variable prints "x", any other node "op(left,right)" with "/value" behind op when the value
// is not 0.

#include <cstdio>
#include <string>

#include "terms/term_node.h"

inline std::string Dump(const TTermNode* node) {
    if (!node) {
        return "";
    }
    char buffer[64];
    if (node->op == toConstant && !node->left && !node->right) {
        std::snprintf(buffer, sizeof buffer, "%g", node->value);
        return buffer;
    }
    if (node->op == toVariable) {
        return "x";
    }
    std::snprintf(buffer, sizeof buffer, node->value != 0 ? "%d/%g" : "%d", node->op, node->value);
    return std::string(buffer) + "(" + Dump(node->left.get()) + "," + Dump(node->right.get()) + ")";
}

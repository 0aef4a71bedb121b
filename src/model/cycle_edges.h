#pragma once
// Cycles in the relations between objects, which a damaged file may hold.

#include <utility>
#include <vector>

// The edges (from, to) of the directed graph on the nodes 0..n-1 that close a cycle in a
// depth-first walk; without them the graph has none. Walked without recursion, so a long
// chain cannot exhaust the stack.
std::vector<std::pair<int, int>> CycleClosingEdges(const std::vector<std::vector<int>>& edges);

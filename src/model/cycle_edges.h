#pragma once
// Cycles in the relations between objects, which a damaged file may hold.

#include <cstddef>
#include <utility>
#include <vector>

// A directed graph on the nodes 0..n-1: the edges of node i are to[start[i]] up to
// to[start[i + 1]]. Two arrays for the whole graph, as a drawing has tens of thousands of
// nodes with a few edges each.
struct TEdgeLists {
    std::vector<std::size_t> start{0};
    std::vector<int> to;

    std::size_t Nodes() const { return start.size() - 1; }
    // The edges added since the last call belong to the next node.
    void EndNode() { start.push_back(to.size()); }
};

// The edges (from, to) that close a cycle in a depth-first walk; without them the graph has
// none. Walked without recursion, so a long chain cannot exhaust the stack.
std::vector<std::pair<int, int>> CycleClosingEdges(const TEdgeLists& edges);

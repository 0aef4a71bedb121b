/*
 * Walks the graph depth first with an explicit stack and collects the edges that lead back to a
 * node still on the current path. For 0 to 1, 1 to 2 and 2 to 0 it returns (2, 0).
 */
#include "model/cycle_edges.h"

std::vector<std::pair<int, int>> CycleClosingEdges(const TEdgeLists& edges) {
    // Not "open": the WebAssembly build's C headers declare open() globally.
    enum : char { unseen, onPath, done };
    std::vector<char> state(edges.Nodes(), unseen);
    std::vector<std::pair<int, int>> closing;
    // Node and the index of its next edge to follow.
    std::vector<std::pair<int, std::size_t>> path;
    for (std::size_t root = 0; root < edges.Nodes(); ++root) {
        if (state[root] != unseen) {
            continue;
        }
        state[root] = onPath;
        path.push_back({static_cast<int>(root), edges.start[root]});
        while (!path.empty()) {
            // These are references into the stack's last entry: advancing next is remembered
            // there, and neither may be used after push_back, which can move the entries.
            auto& [node, next] = path.back();
            if (next == edges.start[static_cast<std::size_t>(node) + 1]) {
                state[static_cast<std::size_t>(node)] = done;
                path.pop_back();
                continue;
            }
            const int to = edges.to[next++];
            // An edge to a finished node closes no cycle and is passed over; an edge from a node
            // to itself does, as the node is on the path.
            if (state[static_cast<std::size_t>(to)] == onPath) {
                closing.push_back({node, to});
            } else if (state[static_cast<std::size_t>(to)] == unseen) {
                state[static_cast<std::size_t>(to)] = onPath;
                path.push_back({to, edges.start[static_cast<std::size_t>(to)]});
            }
        }
    }
    return closing;
}

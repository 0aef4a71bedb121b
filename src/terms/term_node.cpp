/*
 * Stores, loads, copies, frees and searches term trees. Loading recurses and is held to a depth
 * limit, whereas destruction, copying and the measure walk keep their own stack of pending nodes
 * and do not depend on the depth. Besides plain numbers, a constant's value can carry an object
 * number or four packed ones; the helpers here convert both ways.
 */
#include "terms/term_node.h"

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// Counts the nested Load calls of the current thread, so parallel loads do not disturb each other.
thread_local int loadDepth = 0;

// Lowers the count on every way out of Load, the early returns included; otherwise one failed load
// would shrink the limit for the next.
struct TDepthGuard {
    TDepthGuard() { ++loadDepth; }
    ~TDepthGuard() { --loadDepth; }
    TDepthGuard(const TDepthGuard&) = delete;
    TDepthGuard& operator=(const TDepthGuard&) = delete;
};

}  // namespace

TTermNode::~TTermNode() {
    std::vector<std::unique_ptr<TTermNode>> pending;
    if (left) {
        pending.push_back(std::move(left));
    }
    if (right) {
        pending.push_back(std::move(right));
    }
    while (!pending.empty()) {
        // The node dies at the end of this round with its children already moved out, so its own
        // destructor finds nothing left to descend into.
        std::unique_ptr<TTermNode> node = std::move(pending.back());
        pending.pop_back();
        if (node->left) {
            pending.push_back(std::move(node->left));
        }
        if (node->right) {
            pending.push_back(std::move(node->right));
        }
    }
}

void TTermNode::Store(TStream& s) const {
    // Load reads in exactly this order: code, value, left, right.
    s.WriteByte(op);
    s.WriteReal(value);
    Put(s, left.get());
    Put(s, right.get());
}

std::unique_ptr<TTermNode> TTermNode::Load(TStream& s) {
    TDepthGuard guard;
    // The root counts as level 1, so 300 levels load and the 301st sets the stream error.
    if (loadDepth > kMaxTermDepth) {
        s.SetError(stGetError);
        return nullptr;
    }
    const std::uint8_t op = s.ReadByte();
    const double value = s.ReadReal();
    auto node = std::make_unique<TTermNode>(op, value);
    node->left = GetChild(s);
    node->right = GetChild(s);
    // A null child may mean none or a failed read, so the stream decides whether the node is
    // complete.
    if (!s.Good()) {
        return nullptr;
    }
    return node;
}

std::unique_ptr<TTermNode> TTermNode::GetChild(TStream& s) {
    const std::int16_t type = s.ReadInt16();
    if (!s.Good() || type == 0) {
        return nullptr;
    }
    if (type != kTermNodeStreamType) {
        s.SetError(stGetError);
        return nullptr;
    }
    return Load(s);
}

std::unique_ptr<TTermNode> TTermNode::DeepCopy() const {
    auto copy = std::make_unique<TTermNode>(op, value);
    // Pairs each source node with its finished twin whose children are still to be made. The plain
    // pointers stay valid because the nodes sit on the heap, owned by the growing copy.
    std::vector<std::pair<const TTermNode*, TTermNode*>> work{{this, copy.get()}};
    while (!work.empty()) {
        auto [from, to] = work.back();
        work.pop_back();
        if (from->left) {
            to->left = std::make_unique<TTermNode>(from->left->op, from->left->value);
            work.emplace_back(from->left.get(), to->left.get());
        }
        if (from->right) {
            to->right = std::make_unique<TTermNode>(from->right->op, from->right->value);
            work.emplace_back(from->right.get(), to->right.get());
        }
    }
    return copy;
}

std::int16_t NodeNumber(double value) {
    const double n = std::round(value);
    // Written as a negation so that NaN fails it too. The check precedes the cast, which would be
    // undefined out of range: 12.4 gives 12, 40000 gives 0.
    if (!(n >= INT16_MIN && n <= INT16_MAX)) {
        return 0;
    }
    return static_cast<std::int16_t>(n);
}

double PackParentList(const TParentList& numbers) {
    std::uint64_t bits = 0;
    // Runs from the last number to the first, so the first ends in the lowest word: {3, 5, 0, 0}
    // becomes 0x00050003. The cast to unsigned keeps a negative number from spreading its sign
    // bits over the others.
    for (int i = 3; i >= 0; --i) {
        bits = (bits << 16) | static_cast<std::uint16_t>(numbers[static_cast<std::size_t>(i)]);
    }
    double value;
    // Copies the bits, not the number; the result means nothing in arithmetic and goes back
    // through UnpackParentList.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

TParentList UnpackParentList(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    TParentList numbers{};
    for (auto& n : numbers) {
        n = static_cast<std::int16_t>(static_cast<std::uint16_t>(bits & 0xFFFF));
        bits >>= 16;
    }
    return numbers;
}

namespace {

// One body for constant and mutable trees.
template <class Node, class Visit>
void WalkMeasureNodes(Node* root, const Visit& visit) {
    std::vector<Node*> pending;
    if (root) {
        pending.push_back(root);
    }
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        if (IsMeasureOp(node->op)) {
            visit(*node);
            // Below a measure call lie its number and parent list, not terms. Stopping here also
            // lets visit attach nodes beneath the call during the walk.
            continue;
        }
        // Right goes first onto the stack so that left is visited first.
        if (node->right) {
            pending.push_back(node->right.get());
        }
        if (node->left) {
            pending.push_back(node->left.get());
        }
    }
}

}  // namespace

void ForEachMeasureNode(TTermNode* root, const std::function<void(TTermNode&)>& visit) {
    WalkMeasureNodes(root, visit);
}

void ForEachMeasureNode(const TTermNode* root, const std::function<void(const TTermNode&)>& visit) {
    WalkMeasureNodes(root, visit);
}

#pragma once
// One node of a term tree. A node owns both children; the operation code says which it uses.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/streamable.h"

enum TTermOp : std::uint8_t {
    toConstant = 0,
    toVariable = 1,
    toAdd = 2,
    toSubtract = 3,
    toMultiply = 4,
    toDivide = 5,
    toPower = 6,
    toBracket = 7,
    // Function number n of the function table has the code n + 7.
    toFirstFunction = 8,
    toChangeSign = 16,
    toDistance = 22,
    toAngleWidth = 23,
    toLastFunction = 25,
};

constexpr std::int16_t kTermStreamType = 140;
constexpr std::int16_t kTermNodeStreamType = 141;

// No parse of a 255-character text builds a deeper tree; loading refuses anything deeper, so
// every recursive walk over a tree stays shallow.
constexpr int kMaxTermDepth = 300;

class TTermNode : public TStreamable {
  public:
    TTermNode(std::uint8_t code, double number, std::unique_ptr<TTermNode> first = nullptr,
              std::unique_ptr<TTermNode> second = nullptr)
        : op(code), value(number), left(std::move(first)), right(std::move(second)) {}
    // Frees the subtree without recursing per node.
    ~TTermNode() override;
    TTermNode(const TTermNode&) = delete;
    TTermNode& operator=(const TTermNode&) = delete;

    std::int16_t StreamType() const override { return kTermNodeStreamType; }
    void Store(TStream& s) const override;
    // Reads the record behind the type number; a tree deeper than kMaxTermDepth, or a child
    // of another type, is a stream error.
    static std::unique_ptr<TTermNode> Load(TStream& s);
    // Reads a child in Put form: 0 for none, otherwise a node record.
    static std::unique_ptr<TTermNode> GetChild(TStream& s);

    std::unique_ptr<TTermNode> DeepCopy() const;

    std::uint8_t op;
    double value;
    std::unique_ptr<TTermNode> left;
    std::unique_ptr<TTermNode> right;
};

inline bool IsMeasureOp(std::uint8_t op) {
    return op == toDistance || op == toAngleWidth;
}

// The object number a node's value stands for: the nearest integer, 0 when it is no int16.
std::int16_t NodeNumber(double value);

// A parent list node keeps up to four object numbers in the bytes of its value, least
// significant word first.
using TParentList = std::array<std::int16_t, 4>;
double PackParentList(const TParentList& numbers);
TParentList UnpackParentList(double value);

// Visits every D and W node, walking other nodes left before right.
void ForEachMeasureNode(TTermNode* root, const std::function<void(TTermNode&)>& visit);
void ForEachMeasureNode(const TTermNode* root, const std::function<void(const TTermNode&)>& visit);

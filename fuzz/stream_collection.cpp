// Feeds arbitrary bytes to the collection loader. A load must never crash or read out of
// bounds, and a load that succeeds must store back exactly the bytes it consumed.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/streamable.h"

namespace {

class TLeaf : public TStreamable {
  public:
    static constexpr std::int16_t kType = 152;
    std::int16_t StreamType() const override { return kType; }
    void Store(TStream& s) const override {
        s.WriteInt16(number_);
        s.WriteText(name_);
        s.WriteReal(value_);
    }
    static std::unique_ptr<TStreamable> Load(TStream& s) {
        auto leaf = std::make_unique<TLeaf>();
        leaf->number_ = s.ReadInt16();
        leaf->name_ = s.ReadText();
        leaf->value_ = s.ReadReal();
        return leaf;
    }

  private:
    std::int16_t number_ = 0;
    std::optional<std::string> name_;
    double value_ = 0;
};

// A list inside a list, as the child lists inside the drawing.
class TList : public TStreamable {
  public:
    static constexpr std::int16_t kType = 50;
    std::int16_t StreamType() const override { return kType; }
    void Store(TStream& s) const override { items_.Store(s); }
    static std::unique_ptr<TStreamable> Load(TStream& s) {
        auto list = std::make_unique<TList>();
        if (!list->items_.Load(s)) {
            return nullptr;
        }
        return list;
    }

  private:
    TCollection<TStreamable> items_;
};

const bool registered = [] {
    RegisterStreamType(TLeaf::kType, &TLeaf::Load);
    RegisterStreamType(TList::kType, &TList::Load);
    return true;
}();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TMemoryStream in(std::vector<std::uint8_t>(data, data + size));
    TCollection<TStreamable> items;
    if (!items.Load(in)) {
        return 0;
    }
    TMemoryStream out;
    items.Store(out);
    const std::size_t consumed = in.Position();
    // Every text byte maps back to itself; NaN payloads and all other bits are copied as is.
    if (!out.Good() || out.Data().size() != consumed ||
        std::memcmp(out.Data().data(), data, consumed) != 0) {
        std::abort();
    }
    return 0;
}

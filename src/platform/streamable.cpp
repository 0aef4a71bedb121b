#include "platform/streamable.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// Loaders by type number; a load looks one up for every record, so it is no function's
// static with its guard. Types are registered from the program's run, never before it.
std::vector<TStreamLoader> registry;

TStreamLoader LoaderOf(std::int16_t type) {
    const auto i = static_cast<std::size_t>(static_cast<std::uint16_t>(type));
    return i < registry.size() ? registry[i] : nullptr;
}

// Objects may hold objects (term trees, lists of lists); a hostile stream could nest them
// until the stack runs out. No genuine file comes near this depth.
constexpr int kMaxNesting = 1000;
thread_local int nesting = 0;

}  // namespace

TRecordNesting::TRecordNesting() {
    ++nesting;
}

TRecordNesting::~TRecordNesting() {
    --nesting;
}

bool TRecordNesting::Full() {
    return nesting >= kMaxNesting;
}

void RegisterStreamType(std::int16_t type, TStreamLoader loader) {
    if (type != 0 && loader) {
        const auto i = static_cast<std::size_t>(static_cast<std::uint16_t>(type));
        registry.resize(std::max(registry.size(), i + 1));
        registry[i] = loader;
    }
}

bool IsStreamTypeRegistered(std::int16_t type) {
    return LoaderOf(type) != nullptr;
}

void Put(TStream& s, const TStreamable* object) {
    if (!object) {
        s.WriteInt16(0);
        return;
    }
    s.WriteInt16(object->StreamType());
    object->Store(s);
}

std::unique_ptr<TStreamable> Get(TStream& s) {
    const std::int16_t type = s.ReadInt16();
    if (!s.Good() || type == 0) {
        return nullptr;
    }
    return GetOfType(s, type);
}

std::unique_ptr<TStreamable> GetOfType(TStream& s, std::int16_t type) {
    const TStreamLoader loader = LoaderOf(type);
    if (!loader || TRecordNesting::Full()) {
        s.SetError(stGetError);
        return nullptr;
    }
    TRecordNesting guard;
    std::unique_ptr<TStreamable> object = loader(s);
    if (!object) {
        // A null from a loader must not pass for an absent object.
        s.SetError(stGetError);
    }
    if (!s.Good()) {
        return nullptr;
    }
    return object;
}

void WriteCollectionHeader(TStream& s, const TCollectionHeader& h) {
    s.WriteInt16(h.count);
    s.WriteInt16(h.limit);
    s.WriteInt16(h.delta);
}

bool ReadCollectionHeader(TStream& s, TCollectionHeader& h) {
    std::int16_t fields[3];
    s.ReadInt16s(fields, 3);
    const TCollectionHeader read{fields[0], fields[1], fields[2]};
    if (!s.Good()) {
        return false;
    }
    // Every item takes at least its two-byte type number.
    if (read.count < 0 || read.limit < read.count ||
        !s.Holds(static_cast<std::size_t>(read.count) * 2)) {
        s.SetError(stReadError);
        return false;
    }
    h = read;
    return true;
}

std::int16_t GrownLimit(std::int16_t count, std::int16_t limit, std::int16_t delta) {
    if (count < limit) {
        return limit;
    }
    // A delta of 0 or less would leave a full collection full; grow by one at least.
    const int grown = std::max(count + 1, limit + static_cast<int>(delta));
    return static_cast<std::int16_t>(
        std::min<int>(grown, std::numeric_limits<std::int16_t>::max()));
}

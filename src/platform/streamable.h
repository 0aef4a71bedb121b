#pragma once
// Typed objects on streams: every record is preceded by its int16 stream type number, 0 stands
// for an absent object, and loading goes through a registry of load functions.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/stream.h"

class TStreamable {
  public:
    virtual ~TStreamable() = default;
    virtual std::int16_t StreamType() const = 0;
    // Writes the record behind the type number.
    virtual void Store(TStream& s) const = 0;
};

// A load function reads exactly the record that Store wrote; it may return null after setting
// the stream's error status.
using TStreamLoader = std::unique_ptr<TStreamable> (*)(TStream& s);

void RegisterStreamType(std::int16_t type, TStreamLoader loader);
bool IsStreamTypeRegistered(std::int16_t type);

// Put form: the type number and the record; null writes the single int16 0.
void Put(TStream& s, const TStreamable* object);
// Null for an absent object; an unregistered type number sets stGetError and yields null.
std::unique_ptr<TStreamable> Get(TStream& s);
// The rest of Get once the record's type number has been read.
std::unique_ptr<TStreamable> GetOfType(TStream& s, std::int16_t type);

// One record deeper while it lives, as Get is while a record's loader runs; for loaders that
// read common records themselves.
class TRecordNesting {
  public:
    TRecordNesting();
    ~TRecordNesting();
    TRecordNesting(const TRecordNesting&) = delete;
    TRecordNesting& operator=(const TRecordNesting&) = delete;
    // Whether Get would refuse a record here as nested too deep.
    static bool Full();
};

// The object as a T, or null when it is none. dynamic_cast compares class names as texts,
// and a load casts tens of thousands of objects of a few classes: the classes that were
// found to be a T are remembered, and an object of one of them needs no search.
template <class T>
T* StreamedAs(TStreamable* object) {
    constexpr std::size_t kRemembered = 32;
    thread_local std::array<const std::type_info*, kRemembered> known{};
    thread_local std::size_t next = 0;
    const std::type_info* type = &typeid(*object);
    if (std::find(known.begin(), known.end(), type) != known.end()) {
        return static_cast<T*>(object);
    }
    T* typed = dynamic_cast<T*>(object);
    if (typed) {
        known[next] = type;
        next = (next + 1) % kRemembered;
    }
    return typed;
}

// Get for an expected class; an object of another class is a get error.
template <class T>
std::unique_ptr<T> GetAs(TStream& s) {
    std::unique_ptr<TStreamable> object = Get(s);
    if (!object) {
        return nullptr;
    }
    if (T* typed = StreamedAs<T>(object.get())) {
        object.release();
        return std::unique_ptr<T>(typed);
    }
    s.SetError(stGetError);
    return nullptr;
}

// Collection record: int16 count, int16 limit (capacity), int16 delta (growth), then the items
// in Put form. Reading refuses a negative count, a limit below the count and a count that the
// remaining bytes cannot hold (every item takes at least two bytes).
struct TCollectionHeader {
    std::int16_t count = 0;
    std::int16_t limit = 0;
    std::int16_t delta = 0;
};
void WriteCollectionHeader(TStream& s, const TCollectionHeader& h);
bool ReadCollectionHeader(TStream& s, TCollectionHeader& h);

// The capacity a collection holds after one more item is appended: it grows by delta when
// full, as the old collections did.
std::int16_t GrownLimit(std::int16_t count, std::int16_t limit, std::int16_t delta);

// An ordered list of owned items with the capacity and growth written to streams.
template <class T>
class TCollection {
  public:
    explicit TCollection(std::int16_t limit = 10, std::int16_t delta = 5)
        : limit_(limit), delta_(delta) {}

    std::size_t Size() const { return items_.size(); }
    T* At(std::size_t i) const { return items_[i].get(); }
    std::int16_t Limit() const { return limit_; }
    std::int16_t Delta() const { return delta_; }
    std::vector<std::unique_ptr<T>>& Items() { return items_; }
    const std::vector<std::unique_ptr<T>>& Items() const { return items_; }

    void Add(std::unique_ptr<T> item) {
        limit_ = GrownLimit(static_cast<std::int16_t>(items_.size()), limit_, delta_);
        items_.push_back(std::move(item));
    }
    void Insert(std::size_t at, std::unique_ptr<T> item) {
        limit_ = GrownLimit(static_cast<std::int16_t>(items_.size()), limit_, delta_);
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
    }
    std::unique_ptr<T> Detach(std::size_t at) {
        std::unique_ptr<T> item = std::move(items_[at]);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
        return item;
    }
    void Clear() { items_.clear(); }

    void Store(TStream& s) const {
        WriteCollectionHeader(s, {static_cast<std::int16_t>(items_.size()), limit_, delta_});
        for (const auto& item : items_) {
            Put(s, item.get());
        }
    }
    // Appends the items, as adding one after the other would.
    void Append(std::vector<std::unique_ptr<T>>&& items) {
        for (std::size_t k = 0; k < items.size(); ++k) {
            limit_ = GrownLimit(static_cast<std::int16_t>(items_.size() + k), limit_, delta_);
        }
        items_.insert(items_.end(), std::make_move_iterator(items.begin()),
                      std::make_move_iterator(items.end()));
    }

    // Replaces the contents; false (with the stream's status set) when the record is bad.
    // Absent items are kept as null entries, as the old collections kept them.
    bool Load(TStream& s) {
        return Load(s, [](const T&) {});
    }
    // The same, showing each item to `read` as soon as it is read.
    template <class F>
    bool Load(TStream& s, F&& read) {
        TCollectionHeader h;
        if (!ReadCollectionHeader(s, h)) {
            return false;
        }
        std::vector<std::unique_ptr<T>> loaded;
        loaded.reserve(static_cast<std::size_t>(h.count));
        for (int i = 0; i < h.count && s.Good(); ++i) {
            loaded.push_back(GetAs<T>(s));
            if (loaded.back()) {
                read(*loaded.back());
            }
        }
        if (!s.Good()) {
            return false;
        }
        items_ = std::move(loaded);
        limit_ = h.limit;
        delta_ = h.delta;
        return true;
    }

  private:
    std::vector<std::unique_ptr<T>> items_;
    std::int16_t limit_;
    std::int16_t delta_;
};

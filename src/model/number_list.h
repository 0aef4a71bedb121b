#pragma once
// Lists of object numbers (children, friends). In memory a plain vector; on streams the plain
// collection (type 50) of TObjNumber items (type 152), with the capacity and growth it holds.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/streamable.h"

enum : std::int16_t { stPlainList = 50, stObjNumber = 152 };

class TObjNumber : public TStreamable {
  public:
    explicit TObjNumber(std::int16_t n = 0) : number(n) {}
    std::int16_t StreamType() const override { return stObjNumber; }
    void Store(TStream& s) const override { s.WriteInt16(number); }

    std::int16_t number;
};

// The plain collection as a stream object, holding any streamable items (object numbers,
// recorded locus points). Number lists convert from and to it.
class TPlainList : public TStreamable {
  public:
    TPlainList(std::int16_t limit, std::int16_t delta) : items(limit, delta) {}
    std::int16_t StreamType() const override { return stPlainList; }
    void Store(TStream& s) const override { items.Store(s); }

    TCollection<TStreamable> items;
};

// The first entries live in the list itself: most objects have a few children, and a walk
// along the relations then reads no second block.
class TNumberList {
  public:
    TNumberList(std::int16_t limit, std::int16_t delta) : limit_(limit), delta_(delta) {}
    TNumberList(const TNumberList& other);
    TNumberList(TNumberList&& other) noexcept;
    TNumberList& operator=(const TNumberList& other);
    TNumberList& operator=(TNumberList&& other) noexcept;
    ~TNumberList() { Release(); }

    std::size_t Size() const { return end_ - head_; }
    bool Empty() const { return Size() == 0; }
    std::int16_t operator[](std::size_t i) const { return Data()[head_ + i]; }
    std::span<const std::int16_t> Items() const { return {Data() + head_, Size()}; }
    std::vector<std::int16_t> ToVector() const {
        const auto items = Items();
        return {items.begin(), items.end()};
    }
    std::int16_t Limit() const { return limit_; }
    std::int16_t Delta() const { return delta_; }

    void Append(std::int16_t n);
    void InsertFront(std::int16_t n);
    void EraseAt(std::size_t i);
    // Deletes the first entry equal to n; false when there is none.
    bool EraseFirst(std::int16_t n);
    // Puts `to` in the place of the first entry equal to `from`.
    void ReplaceFirst(std::int16_t from, std::int16_t to);
    bool Contains(std::int16_t n) const;
    void Clear() {
        head_ = 0;
        end_ = 0;
    }

    // Put form of the plain collection.
    void Store(TStream& s) const;
    // Reads a Put-form object that must be a plain collection of object numbers; an absent
    // object gives an empty list. False (status set) on anything else.
    bool Load(TStream& s);

  private:
    static constexpr std::uint32_t inlineCapacity = 8;

    bool OnHeap() const { return capacity_ > inlineCapacity; }
    const std::int16_t* Data() const { return OnHeap() ? heap_ : inline_; }
    std::int16_t* Data() { return OnHeap() ? heap_ : inline_; }
    // An entry behind the last, without the capacity bookkeeping of the stream form.
    void Push(std::int16_t n);
    // Room for one more entry behind the last.
    void MakeRoom();
    // Moves the entries to the front.
    void Slide();
    void Release();
    void CopyFrom(const TNumberList& other);
    void MoveFrom(TNumberList& other);
    bool LoadPlainList(TStream& s);
    // A plain list of plain numbers wholly within the bytes the stream holds ready, read
    // straight from them; false, with nothing read, for anything else.
    bool ReadHeldList(TStream& s);

    union {
        std::int16_t* heap_;
        std::int16_t inline_[inlineCapacity] = {};
    };
    // Entries in front of head_ are gone: a delete takes one first child after the other, and
    // that moves none of the rest.
    std::uint32_t head_ = 0;
    std::uint32_t end_ = 0;
    std::uint32_t capacity_ = inlineCapacity;
    std::int16_t limit_;
    std::int16_t delta_;
};

void RegisterNumberListTypes();

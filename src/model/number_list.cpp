/*
 * Keeps a list of int16 object numbers in eight inline places or, once it outgrows them, in a heap
 * block, and reads and writes it as a plain collection of number records. The live entries are
 * those from head_ up to end_, and capacity_ alone decides which member of the union is in use.
 * limit_ and delta_ are kept for the stream form and never size the memory. Load tries the bytes
 * the stream already holds, then reads a plain list number by number, and turns to the general
 * object loader for any other type.
 */
#include "model/number_list.h"

#include <algorithm>
#include <span>

TNumberList::TNumberList(const TNumberList& other) : limit_(other.limit_), delta_(other.delta_) {
    CopyFrom(other);
}

// MoveFrom leaves other's limit and delta as they were, so the initializers and the move
// assignment can both read them from other.
TNumberList::TNumberList(TNumberList&& other) noexcept
    : limit_(other.limit_), delta_(other.delta_) {
    MoveFrom(other);
}

// The copy is built in a temporary first, so an allocation that throws leaves this list untouched;
// the move assignment then takes it over.
TNumberList& TNumberList::operator=(const TNumberList& other) {
    if (this != &other) {
        *this = TNumberList(other);
    }
    return *this;
}

TNumberList& TNumberList::operator=(TNumberList&& other) noexcept {
    if (this != &other) {
        // MoveFrom expects an empty inline list and would overwrite heap_, so the old block has to
        // be freed before it.
        Release();
        MoveFrom(other);
        limit_ = other.limit_;
        delta_ = other.delta_;
    }
    return *this;
}

// Resetting capacity_ is what makes the inline places current again; heap_ needs no reset, since
// it is not read while OnHeap() is false.
void TNumberList::Release() {
    if (OnHeap()) {
        delete[] heap_;
    }
    capacity_ = inlineCapacity;
    head_ = 0;
    end_ = 0;
}

// Expects an empty list in the inline room.
void TNumberList::CopyFrom(const TNumberList& other) {
    const auto items = other.Items();
    if (items.size() > inlineCapacity) {
        // capacity_ is set before the copy because Data() chooses between block and inline places
        // by it. The block is cut to the exact count, so the next Push has to grow it.
        capacity_ = static_cast<std::uint32_t>(items.size());
        heap_ = new std::int16_t[capacity_];
    }
    std::copy(items.begin(), items.end(), Data());
    end_ = static_cast<std::uint32_t>(items.size());
}

// Expects an empty list in the inline room; leaves other so.
void TNumberList::MoveFrom(TNumberList& other) {
    // Inline entries cannot be handed over by pointer, so they are copied. There are at most eight
    // of them, so CopyFrom allocates nothing here and the noexcept of the callers holds.
    if (!other.OnHeap()) {
        CopyFrom(other);
        other.Clear();
        return;
    }
    heap_ = other.heap_;
    capacity_ = other.capacity_;
    head_ = other.head_;
    end_ = other.end_;
    // The block now belongs to this list; without the reset other would free it a second time.
    other.capacity_ = inlineCapacity;
    other.Clear();
}

void TNumberList::Slide() {
    std::int16_t* data = Data();
    // A forward copy is right for the overlap, because the target lies in front of the source.
    std::copy(data + head_, data + end_, data);
    end_ -= head_;
    head_ = 0;
}

void TNumberList::MakeRoom() {
    if (end_ < capacity_) {
        return;
    }
    // Gone entries never take more room than the rest.
    if (2 * head_ >= end_) {
        Slide();
        return;
    }
    // Doubling takes a full inline list from 8 to 16 places, the first size that lives on the
    // heap.
    const std::uint32_t capacity = 2 * capacity_;
    auto* grown = new std::int16_t[capacity];
    const auto items = Items();
    // The entries are copied out before Release, which frees the old block and sets head_ and end_
    // to 0; end_ is then restored from the saved size.
    std::copy(items.begin(), items.end(), grown);
    const auto size = static_cast<std::uint32_t>(items.size());
    Release();
    heap_ = grown;
    capacity_ = capacity;
    end_ = size;
}

void TNumberList::Push(std::int16_t n) {
    MakeRoom();
    Data()[end_++] = n;
}

void TNumberList::Append(std::int16_t n) {
    // The stream limit grows by the count before the new entry, apart from capacity_. Loading uses
    // Push instead, so that the limit read from the record stays as it was.
    limit_ = GrownLimit(static_cast<std::int16_t>(Size()), limit_, delta_);
    Push(n);
}

void TNumberList::InsertFront(std::int16_t n) {
    limit_ = GrownLimit(static_cast<std::int16_t>(Size()), limit_, delta_);
    // A place freed in front by an earlier delete is reused at once. Without one, all entries move
    // up by one and head_ becomes 1, so that the store below writes to place 0 in both cases.
    if (head_ == 0) {
        MakeRoom();
        std::int16_t* data = Data();
        std::copy_backward(data, data + end_, data + end_ + 1);
        ++end_;
        ++head_;
    }
    Data()[--head_] = n;
}

// i must be below Size(). Deleting further back closes the gap, while deleting the first entry
// only moves head_. With five entries the first two deletes move nothing; the third gives head_ 3
// and end_ 5, and Slide brings the last two to the front.
void TNumberList::EraseAt(std::size_t i) {
    std::int16_t* first = Data() + head_;
    if (i > 0) {
        std::copy(first + i + 1, Data() + end_, first + i);
        --end_;
        return;
    }
    ++head_;
    // Gone entries never take more room than the rest.
    if (2 * head_ >= end_) {
        Slide();
    }
}

bool TNumberList::EraseFirst(std::int16_t n) {
    const auto items = Items();
    const auto it = std::find(items.begin(), items.end(), n);
    if (it == items.end()) {
        return false;
    }
    EraseAt(static_cast<std::size_t>(it - items.begin()));
    return true;
}

void TNumberList::ReplaceFirst(std::int16_t from, std::int16_t to) {
    std::int16_t* first = Data() + head_;
    std::int16_t* last = Data() + end_;
    std::int16_t* it = std::find(first, last, from);
    if (it != last) {
        *it = to;
    }
}

bool TNumberList::Contains(std::int16_t n) const {
    const auto items = Items();
    return std::find(items.begin(), items.end(), n) != items.end();
}

// Each number is written as a record with its own type word, so the numbers 5 and 7 take 8 + 2 · 4
// = 16 bytes.
void TNumberList::Store(TStream& s) const {
    s.WriteInt16(stPlainList);
    WriteCollectionHeader(s, {static_cast<std::int16_t>(Size()), limit_, delta_});
    for (std::int16_t n : Items()) {
        s.WriteInt16(stObjNumber);
        s.WriteInt16(n);
    }
}

namespace {

// Types are never unregistered, so once both are known they stay so.
bool PlainTypesRegistered() {
    // Only a true result is kept; as long as it is false, each call asks again, so the types may
    // be registered after the first read.
    static bool registered = false;
    registered =
        registered || (IsStreamTypeRegistered(stPlainList) && IsStreamTypeRegistered(stObjNumber));
    return registered;
}

}  // namespace

// Works in two passes: the first checks the whole record and finds its end, the second takes the
// numbers. The list is not changed until the first has passed.
bool TNumberList::ReadHeldList(TStream& s) {
    const std::span<const std::uint8_t> ready = s.HeldReady();
    auto at = [&ready](std::size_t k) { return static_cast<std::int16_t>(Uint16At(&ready[k])); };
    constexpr std::size_t header = 8;  // type, count, limit, delta
    if (ready.size() < header || at(0) != stPlainList || !PlainTypesRegistered() ||
        TRecordNesting::Full()) {
        return false;
    }
    const std::int16_t count = at(2);
    const std::int16_t limit = at(4);
    if (count < 0 || limit < count) {
        return false;
    }
    std::size_t end = header;
    bool numbers = false;
    // An absent entry takes two bytes and a number four: the entries 5, absent, 7 end at 8 + 4 + 2
    // + 4 = 18.
    for (int i = 0; i < count; ++i) {
        if (end + 2 > ready.size()) {
            return false;
        }
        if (at(end) == 0) {
            end += 2;  // an absent entry names no object
            continue;
        }
        if (at(end) != stObjNumber || end + 4 > ready.size()) {
            return false;
        }
        numbers = true;
        end += 4;
    }
    // The numbers are records inside the list's record.
    TRecordNesting list;
    if (numbers && TRecordNesting::Full()) {
        return false;
    }
    Clear();
    limit_ = limit;
    delta_ = at(6);
    for (std::size_t k = header; k < end; k += at(k) == 0 ? 2 : 4) {
        if (at(k) != 0) {
            Push(at(k + 2));
        }
    }
    // The stream moves on only here, so after any false above Load can read the same record from
    // its start.
    s.TakeReady(end);
    return true;
}

bool TNumberList::Load(TStream& s) {
    if (ReadHeldList(s)) {
        return true;
    }
    const std::int16_t type = s.ReadInt16();
    if (s.Good() && type == stPlainList && IsStreamTypeRegistered(stPlainList) &&
        !TRecordNesting::Full()) {
        return LoadPlainList(s);
    }
    std::unique_ptr<TStreamable> object = s.Good() && type != 0 ? GetOfType(s, type) : nullptr;
    if (!s.Good()) {
        return false;
    }
    // From here on the old entries are gone, even when the object proves to be of the wrong class.
    // An absent object empties the list but keeps its limit and delta.
    Clear();
    if (!object) {
        return true;
    }
    auto* list = dynamic_cast<TPlainList*>(object.get());
    if (!list) {
        s.SetError(stGetError);
        return false;
    }
    limit_ = list->items.Limit();
    delta_ = list->items.Delta();
    for (const auto& item : list->items.Items()) {
        if (!item) {
            continue;  // an absent entry names no object
        }
        auto* number = dynamic_cast<TObjNumber*>(item.get());
        if (!number) {
            s.SetError(stGetError);
            Clear();
            return false;
        }
        Push(number->number);
    }
    return true;
}

// What the plain collection's loader and the conversion above make of the record, without an
// object per number: any other item still goes through its own loader and fails the list.
bool TNumberList::LoadPlainList(TStream& s) {
    // The type word has already been read by Load. This guard counts the list as one level of
    // nesting while its items are read.
    TRecordNesting list;
    TCollectionHeader h;
    if (!ReadCollectionHeader(s, h)) {
        return false;
    }
    const bool numbers = IsStreamTypeRegistered(stObjNumber);
    // Numbers gather in a separate list, so a stream that fails midway leaves this one as it was.
    TNumberList loaded(h.limit, h.delta);
    bool foreign = false;
    for (int i = 0; i < h.count && s.Good(); ++i) {
        const std::int16_t type = s.ReadInt16();
        if (!s.Good() || type == 0) {
            continue;  // an absent entry names no object
        }
        if (type == stObjNumber && numbers && !TRecordNesting::Full()) {
            const std::int16_t n = s.ReadInt16();
            if (s.Good()) {
                loaded.Push(n);
            }
            continue;
        }
        const std::unique_ptr<TStreamable> item = GetOfType(s, type);
        if (const auto* number = dynamic_cast<const TObjNumber*>(item.get())) {
            loaded.Push(number->number);
        } else if (item) {
            // Reading goes on after a foreign item; the error is set only when all items have been
            // read, and the list is then left empty with the new limit and delta.
            foreign = true;
        }
    }
    if (!s.Good()) {
        return false;
    }
    Clear();
    limit_ = h.limit;
    delta_ = h.delta;
    if (foreign) {
        s.SetError(stGetError);
        return false;
    }
    *this = std::move(loaded);
    return true;
}

// Until both types are registered, ReadHeldList declines every record.
void RegisterNumberListTypes() {
    RegisterStreamType(stObjNumber, [](TStream& s) -> std::unique_ptr<TStreamable> {
        return std::make_unique<TObjNumber>(s.ReadInt16());
    });
    RegisterStreamType(stPlainList, [](TStream& s) -> std::unique_ptr<TStreamable> {
        auto list = std::make_unique<TPlainList>(0, 0);
        if (!list->items.Load(s)) {
            return nullptr;
        }
        return list;
    });
}

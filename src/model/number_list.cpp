#include "model/number_list.h"

#include <algorithm>

void TNumberList::Append(std::int16_t n) {
    limit_ = GrownLimit(static_cast<std::int16_t>(Size()), limit_, delta_);
    items_.push_back(n);
}

void TNumberList::InsertFront(std::int16_t n) {
    limit_ = GrownLimit(static_cast<std::int16_t>(Size()), limit_, delta_);
    if (head_ > 0) {
        items_[--head_] = n;
    } else {
        items_.insert(items_.begin(), n);
    }
}

void TNumberList::EraseAt(std::size_t i) {
    if (i > 0) {
        items_.erase(Begin() + static_cast<long>(i));
        return;
    }
    ++head_;
    // Gone entries never take more room than the rest.
    if (2 * head_ >= items_.size()) {
        items_.erase(items_.begin(), Begin());
        head_ = 0;
    }
}

bool TNumberList::EraseFirst(std::int16_t n) {
    auto it = std::find(Begin(), items_.end(), n);
    if (it == items_.end()) {
        return false;
    }
    EraseAt(static_cast<std::size_t>(it - Begin()));
    return true;
}

void TNumberList::ReplaceFirst(std::int16_t from, std::int16_t to) {
    auto it = std::find(Begin(), items_.end(), from);
    if (it != items_.end()) {
        *it = to;
    }
}

bool TNumberList::Contains(std::int16_t n) const {
    const auto items = Items();
    return std::find(items.begin(), items.end(), n) != items.end();
}

void TNumberList::Store(TStream& s) const {
    s.WriteInt16(stPlainList);
    WriteCollectionHeader(s, {static_cast<std::int16_t>(Size()), limit_, delta_});
    for (std::int16_t n : Items()) {
        s.WriteInt16(stObjNumber);
        s.WriteInt16(n);
    }
}

bool TNumberList::Load(TStream& s) {
    const std::int16_t type = s.ReadInt16();
    if (s.Good() && type == stPlainList && IsStreamTypeRegistered(stPlainList) &&
        !TRecordNesting::Full()) {
        return LoadPlainList(s);
    }
    std::unique_ptr<TStreamable> object = s.Good() && type != 0 ? GetOfType(s, type) : nullptr;
    if (!s.Good()) {
        return false;
    }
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
            items_.clear();
            return false;
        }
        items_.push_back(number->number);
    }
    return true;
}

// What the plain collection's loader and the conversion above make of the record, without an
// object per number: any other item still goes through its own loader and fails the list.
bool TNumberList::LoadPlainList(TStream& s) {
    TRecordNesting list;
    TCollectionHeader h;
    if (!ReadCollectionHeader(s, h)) {
        return false;
    }
    const bool numbers = IsStreamTypeRegistered(stObjNumber);
    std::vector<std::int16_t> loaded;
    loaded.reserve(static_cast<std::size_t>(h.count));
    bool foreign = false;
    for (int i = 0; i < h.count && s.Good(); ++i) {
        const std::int16_t type = s.ReadInt16();
        if (!s.Good() || type == 0) {
            continue;  // an absent entry names no object
        }
        if (type == stObjNumber && numbers && !TRecordNesting::Full()) {
            const std::int16_t n = s.ReadInt16();
            if (s.Good()) {
                loaded.push_back(n);
            }
            continue;
        }
        const std::unique_ptr<TStreamable> item = GetOfType(s, type);
        if (const auto* number = dynamic_cast<const TObjNumber*>(item.get())) {
            loaded.push_back(number->number);
        } else if (item) {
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
    items_ = std::move(loaded);
    return true;
}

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

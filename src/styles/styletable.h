#pragma once
// What the pen and the brush table share: 1-based lookup with the first entry as fallback,
// find-or-append, dropping unused entries, and the collection record.

#include <cstdint>
#include <memory>
#include <span>

#include "platform/streamable.h"

// Every table starts with the state styles first, shown, highlight and macro start.
constexpr std::size_t FixedStyleCount = 4;

template <class TEntry>
class TStyleTable : public TStreamable {
  public:
    std::size_t Size() const { return entries_.Size(); }
    const TCollection<TEntry>& Entries() const { return entries_; }

    // An index outside 1 … size names the first entry.
    const TEntry& Entry(int index) const {
        if (index < 1 || static_cast<std::size_t>(index) > entries_.Size()) {
            index = 1;
        }
        return *entries_.At(static_cast<std::size_t>(index - 1));
    }

    // Drops every entry behind the fixed ones that no member names and renumbers the members
    // so that each keeps naming the same entry. members: the pen (or brush) member of every
    // object of the drawing, active or withdrawn.
    void Compact(std::span<std::int16_t* const> members) {
        const std::size_t size = entries_.Size();
        for (std::size_t i = 0; i < size; ++i) {
            entries_.At(i)->used = i < FixedStyleCount;
        }
        for (const std::int16_t* member : members) {
            if (*member >= 1 && static_cast<std::size_t>(*member) <= size) {
                entries_.At(static_cast<std::size_t>(*member - 1))->used = true;
            }
        }
        for (std::size_t i = size; i-- > 0;) {
            if (entries_.At(i)->used) {
                continue;
            }
            entries_.Detach(i);
            const auto removed = static_cast<std::int16_t>(i + 1);
            for (std::int16_t* member : members) {
                if (*member > removed) {
                    --*member;
                }
            }
        }
    }

    void Store(TStream& s) const override { entries_.Store(s); }

  protected:
    TStyleTable() = default;

    std::int16_t Append(const TEntry& entry) {
        entries_.Add(std::make_unique<TEntry>(entry));
        return static_cast<std::int16_t>(entries_.Size());
    }

    std::int16_t FindOrAppend(const TEntry& wanted) {
        for (std::size_t i = 0; i < entries_.Size(); ++i) {
            if (entries_.At(i)->SameStyle(wanted)) {
                return static_cast<std::int16_t>(i + 1);
            }
        }
        return Append(wanted);
    }

    // The collection load. A table without its fixed entries or with an absent entry cannot
    // serve the drawing code and is refused as a read error.
    bool LoadEntries(TStream& s) {
        if (!entries_.Load(s)) {
            return false;
        }
        bool complete = entries_.Size() >= FixedStyleCount;
        for (const auto& entry : entries_.Items()) {
            complete = complete && entry != nullptr;
        }
        if (!complete) {
            s.SetError(stReadError);
        }
        return complete;
    }

    TEntry& MacroStartEntry() { return *entries_.At(FixedStyleCount - 1); }

  private:
    TCollection<TEntry> entries_{10, 5};
};

#include "model/drawing.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "model/kinds.h"
#include "model/model_context.h"

namespace {

TDrawing* loadingDrawing = nullptr;

}  // namespace

// A delete with dependants under way: the places of the objects it freed stay gaps until it
// ends, and for each number it knows the objects that held it in their parents or children
// when it began (one pass over the drawing in place of one per freed object).
struct TDrawing::TRemoval {
    void Begin(const TDrawing& d) {
        firstGap = -1;
        activeGaps = 0;
        // Indices with a spare bit fit 16 bits in every drawing whose numbers do; a bigger
        // one takes the scans.
        holdersKnown = d.Count() <= taken;
        if (!holdersKnown) {
            return;
        }
        // One pass over the objects, which lie all over the memory: the numbers each holds,
        // each run closed by a mark. An empty parent slot names nothing: whatever a holder of 0
        // would do to its parent 0 changes nothing.
        constexpr std::uint16_t endOfObject = 0xFFFF;  // above every |number|
        held.clear();
        held.reserve(static_cast<std::size_t>(d.Count()) * 4);
        std::uint16_t highest = static_cast<std::uint16_t>(std::max<int>(d.nextNumber, 0));
        auto hold = [&](std::int16_t m) {
            held.push_back(static_cast<std::uint16_t>(std::abs(m)));
            highest = std::max(highest, held.back());
        };
        for (int i = 0; i < d.Count(); ++i) {
            const TGeoObject* o = d.At(i);
            for (std::int16_t m : o->parents) {
                if (m != 0) {
                    hold(m);
                }
            }
            for (std::int16_t m : o->children.Items()) {
                hold(m);
            }
            held.push_back(endOfObject);
        }
        // The holders of m from start[m] to start[m + 1], the last index first.
        start.assign(std::size_t{highest} + 2, 0);
        for (std::uint16_t m : held) {
            if (m != endOfObject) {
                ++start[m];
            }
        }
        for (std::size_t k = 1; k < start.size(); ++k) {
            start[k] += start[k - 1];
        }
        holders.resize(start.back());  // every entry is written below
        std::uint16_t i = 0;
        for (std::uint16_t m : held) {
            if (m == endOfObject) {
                ++i;
            } else {
                holders[--start[m]] = i;
            }
        }
    }

    static int IndexOf(std::uint16_t holder) { return holder & ~taken; }

    // The holders of |m| that may still hold it among their children: how often each held it
    // at first, less the entries taken away since, which are marked. Sets `left` for o and
    // gives its first entry; null when o held m not at all.
    std::uint16_t* Left(const TDrawing& d, const TGeoObject* o, std::int16_t m) {
        const auto k = static_cast<std::size_t>(std::abs(m));
        if (k + 1 >= start.size()) {
            return nullptr;
        }
        std::uint16_t* first = nullptr;
        left = 0;
        for (std::size_t e = start[k]; e < start[k + 1]; ++e) {
            if (d.At(IndexOf(holders[e])) == o) {
                first = first ? first : &holders[e];
                left += (holders[e] & taken) == 0;
            }
        }
        return first;
    }

    // Marks the next entry of o that still holds m: one child entry taken away.
    static void Take(std::uint16_t* entry) {
        while (*entry & taken) {
            ++entry;
        }
        *entry |= taken;
    }

    static constexpr std::uint16_t taken = 0x8000;
    std::vector<std::uint16_t> held;
    std::vector<std::uint32_t> start;
    // By index: no object moves while the delete runs, and a freed one leaves a gap.
    std::vector<std::uint16_t> holders;
    int left = 0;
    bool holdersKnown = true;  // false once an object came in or moved meanwhile
    int firstGap = -1;
    int activeGaps = 0;
};

thread_local std::unique_ptr<TDrawing::TRemoval> TDrawing::spareRemoval_;

TDrawingLoadScope::TDrawingLoadScope(TDrawing& drawing) : previous_(loadingDrawing) {
    loadingDrawing = &drawing;
}

TDrawingLoadScope::~TDrawingLoadScope() {
    loadingDrawing = previous_;
}

TDrawing* TDrawingLoadScope::Current() {
    return loadingDrawing;
}

TDrawing::TDrawing(TModelContext& context, std::int16_t limit, std::int16_t delta)
    : context_(&context), items_(limit, delta) {}

// Clear, then the rest; as nothing stays, nothing needs to be kept in order on the way.
TDrawing::~TDrawing() {
    staying_ = 0;
    ClearSteps();
    DestroyAll();
}

void TDrawing::DestroyAll() {
    staying_ = 0;
    while (Count() > 0) {
        Destroy(DetachAt(Count() - 1));
    }
    staying_ = -1;
}

void TDrawing::Destroy(std::unique_ptr<TGeoObject> object) {
    if (object) {
        object->Dismantle();
    }
}

// --- number index -------------------------------------------------------------------------

TDrawing::TSlot* TDrawing::SlotOf(std::int16_t n) {
    if (n < 0) {
        return nullptr;
    }
    const auto i = static_cast<std::size_t>(n);
    if (i >= index_.size()) {
        // Grown by half at least: a load meets one new number after the other.
        constexpr std::size_t numbers = kHighestNumber + 1;
        index_.resize(std::min(numbers, std::max(i + 1, index_.size() + index_.size() / 2)));
    }
    return &index_[i];
}

int TDrawing::ScanIndexOf(std::int16_t n, int last) const {
    for (int i = last; i >= 0; --i) {
        if (At(i) && At(i)->Number() == n) {
            return i;
        }
    }
    return -1;
}

void TDrawing::Reindex(int from) {
    for (int i = from; i < Count(); ++i) {
        if (TSlot* slot = At(i) ? SlotOf(At(i)->Number()) : nullptr) {
            slot->position = i;
        }
    }
}

void TDrawing::IndexAdd(std::int16_t n, int position) {
    if (TSlot* slot = SlotOf(n)) {
        ++slot->count;
        slot->position = std::max(slot->position, position);
    }
}

void TDrawing::IndexRemove(std::int16_t n) {
    if (TSlot* slot = SlotOf(n)) {
        --slot->count;
        slot->position = slot->count > 0 ? ScanIndexOf(n, Count() - 1) : -1;
    }
}

TGeoObject* TDrawing::ObjectByNumber(std::int16_t n) const {
    const int i = IndexOfNumber(n);
    return i >= 0 ? At(i) : nullptr;
}

TGeoObject* TDrawing::ActiveObjectByNumber(std::int16_t n) const {
    int i = IndexOfNumber(n);
    if (i > activeEnd) {
        const TSlot* slot = SlotOf(n);
        // Only a number held twice can also occur in the active part.
        i = (!slot || slot->count > 1) ? ScanIndexOf(n, std::min(activeEnd, Count() - 1)) : -1;
    }
    return i >= 0 ? At(i) : nullptr;
}

int TDrawing::IndexOf(const TGeoObject& object) const {
    const int i = IndexOfNumber(object.Number());
    if (i >= 0 && At(i) == &object) {
        return i;
    }
    for (int j = Count() - 1; j >= 0; --j) {
        if (At(j) == &object) {
            return j;
        }
    }
    return -1;
}

void TDrawing::Renumber(TGeoObject& object, std::int16_t n) {
    const std::int16_t old = object.number_;
    object.number_ = n;
    IndexRemove(old);
    IndexAdd(n, IndexOf(object));
}

// --- collection changes -------------------------------------------------------------------

void TDrawing::InsertAt(int index, std::unique_ptr<TGeoObject> object) {
    const TGeoObject& o = *object;
    items_.Insert(static_cast<std::size_t>(index), std::move(object));
    if (TSlot* slot = SlotOf(o.Number())) {
        ++slot->count;
    }
    Reindex(index);
    NoteArrival(o);
    if (removal_) {
        removal_->holdersKnown = false;
    }
}

void TDrawing::NoteArrival(const TGeoObject& o) {
    if (std::vector<std::int16_t>* list = KindList(o.kind)) {
        list->push_back(o.Number());
    }
    if (o.parents[0] < 0 || o.parents[1] < 0 || o.parents[2] < 0) {
        NoteBinding(o);
    }
}

std::unique_ptr<TGeoObject> TDrawing::DetachAt(int index) {
    if (removal_) {
        removal_->holdersKnown = false;
    }
    std::unique_ptr<TGeoObject> object = items_.Detach(static_cast<std::size_t>(index));
    Reindex(index);
    IndexRemove(object->Number());
    ForgetKind(*object);
    return object;
}

std::vector<std::int16_t>* TDrawing::KindList(std::int16_t kind) {
    switch (kind) {
        case kFixedSegment:
            return &fixedSegments_;
        case kDistanceMeasure:
            return &distanceMeasures_;
        default:
            return nullptr;
    }
}

void TDrawing::ForgetKind(const TGeoObject& object) {
    if (std::vector<std::int16_t>* list = KindList(object.kind)) {
        // From the back: a whole free takes the newest first.
        auto it = std::find(list->rbegin(), list->rend(), object.Number());
        if (it != list->rend()) {
            list->erase(std::next(it).base());
        }
    }
}

void TDrawing::Retire(int index) {
    std::unique_ptr<TGeoObject> object = std::move(items_.Items()[static_cast<std::size_t>(index)]);
    IndexRemove(object->Number());
    ForgetKind(*object);
    TRemoval& r = *removal_;
    r.firstGap = r.firstGap < 0 ? index : std::min(r.firstGap, index);
    if (index <= activeEnd) {
        ++r.activeGaps;
    }
    Destroy(std::move(object));
}

void TDrawing::EndRemoval() {
    spareRemoval_ = std::move(removal_);
    const TRemoval& r = *spareRemoval_;
    if (r.firstGap < 0) {
        return;
    }
    auto& items = items_.Items();
    items.erase(std::remove(items.begin() + r.firstGap, items.end(), nullptr), items.end());
    activeEnd -= r.activeGaps;
    Reindex(r.firstGap);
}

void TDrawing::EraseChildEntries(TGeoObject& holder, std::int16_t n, bool anySign) {
    auto matches = [&](std::int16_t c) { return c == n || (anySign && c == -n); };
    // A delete only takes entries away, so no list holds n more often than at its start.
    std::uint16_t* erased = nullptr;
    int left = -1;
    if (removal_ && removal_->holdersKnown) {
        erased = removal_->Left(*this, &holder, n);
        if (!erased) {
            return;
        }
        left = removal_->left;
    }
    for (std::size_t c = 0; c < holder.children.Size() && left != 0;) {
        if (matches(holder.children[c])) {
            holder.children.EraseAt(c);
            if (erased) {
                TRemoval::Take(erased);
                --left;
            }
        } else {
            ++c;
        }
    }
}

void TDrawing::ForEachHolder(std::int16_t n, const std::function<void(TGeoObject&)>& f) {
    if (removal_ && removal_->holdersKnown) {
        const TRemoval& r = *removal_;
        const auto k = static_cast<std::size_t>(std::abs(n));
        for (std::size_t i = k + 1 < r.start.size() ? r.start[k] : 0;
             k + 1 < r.start.size() && i < r.start[k + 1]; ++i) {
            if (TGeoObject* o = At(TRemoval::IndexOf(r.holders[i]))) {  // a freed one left a gap
                f(*o);
            }
        }
        return;
    }
    for (int i = 0; i < StayingCount(); ++i) {
        if (TGeoObject* o = At(i)) {
            f(*o);
        }
    }
}

void TDrawing::Move(int from, int to) {
    if (removal_) {
        removal_->holdersKnown = false;
    }
    std::unique_ptr<TGeoObject> object = items_.Detach(static_cast<std::size_t>(from));
    items_.Insert(static_cast<std::size_t>(to), std::move(object));
    Reindex(std::min(from, to));
}

TGeoObject* TDrawing::Insert(std::unique_ptr<TGeoObject> object) {
    TGeoObject* raw = object.get();
    InsertAt(activeEnd + 1, std::move(object));
    ++activeEnd;
    return raw;
}

void TDrawing::FreeObject(TGeoObject* object) {
    if (!object) {
        return;
    }
    const int i = IndexOf(*object);
    if (i < 0) {
        return;
    }
    if (removal_) {
        Retire(i);
        return;
    }
    if (i <= activeEnd) {
        --activeEnd;
    }
    Destroy(DetachAt(i));
}

void TDrawing::WithdrawWithDependants(std::int16_t n) {
    int i = IndexOfNumber(n);
    if (i < 0 || i > activeEnd) {
        return;
    }
    TGeoObject* object = At(i);
    for (std::size_t c = object->children.Size(); c-- > 0;) {
        if (c >= object->children.Size()) {
            continue;
        }
        TGeoObject* child = object->ChildAt(c);
        if (!child) {
            continue;
        }
        if (child->kind == kBasePoint) {
            child->RemoveParent(n);
        } else {
            WithdrawWithDependants(child->Number());
        }
    }
    object->Withdraw();
    i = IndexOf(*object);
    Move(i, activeEnd);
    --activeEnd;
}

void TDrawing::Reactivate(std::int16_t n) {
    const int i = IndexOfNumber(n);
    if (i < 0) {
        return;
    }
    TGeoObject* object = At(i);
    if (i <= activeEnd) {
        object->SetVisible(true);
        return;
    }
    Move(i, activeEnd + 1);
    ++activeEnd;
    object->Reinstate();
}

void TDrawing::DeleteWithDependants(std::int16_t n) {
    if (removal_) {
        DeleteStep(n);
        return;
    }
    removal_ = spareRemoval_ ? std::move(spareRemoval_) : std::make_unique<TRemoval>();
    removal_->Begin(*this);
    DeleteStep(n);
    EndRemoval();
}

void TDrawing::DeleteStep(std::int16_t n) {
    if (std::find(deleting_.begin(), deleting_.end(), n) != deleting_.end()) {
        return;  // a cycle in a damaged file
    }
    TGeoObject* object = ObjectByNumber(n);
    if (!object) {
        return;
    }
    deleting_.push_back(n);
    while (!object->children.Empty()) {
        const std::size_t before = object->children.Size();
        const std::int16_t first = object->children[0];
        TGeoObject* child = object->ChildAt(0);
        if (child && child->kind == kBasePoint) {
            child->RemoveParent(n);
        } else if (child) {
            DeleteStep(child->Number());
        }
        if (object->children.Size() >= before && object->children[0] == first) {
            object->children.EraseAt(0);  // an entry that no dependant takes away
        }
    }
    deleting_.pop_back();
    FreeObject(object);
    ForEachHolder(n, [this, n](TGeoObject& o) {
        if (o.parents[0] == n) {
            o.parents[0] = 0;
        }
        EraseChildEntries(o, n, false);
    });
}

void TDrawing::DiscardWithdrawn() {
    for (int i = Count() - 1; i > activeEnd; --i) {
        if (i >= Count()) {
            continue;
        }
        TGeoObject* object = At(i);
        object->flags &= (OF_DEFINED | OF_IN_RANGE | OF_LABELLED);
        FreeObject(object);
    }
    activeEnd = Count() - 1;
}

void TDrawing::Clear() {
    staying_ = std::max(0, std::min(5, activeEnd + 1));  // the coordinate system
    ClearSteps();
    staying_ = -1;
}

void TDrawing::ClearSteps() {
    DiscardWithdrawn();
    for (int i = activeEnd; i >= 5; --i) {
        if (i < Count()) {
            FreeObject(At(i));
        }
    }
    activeEnd = std::min(4, Count() - 1);
}

bool TDrawing::Undo() {
    if (activeEnd < 5) {
        return false;
    }
    TGeoObject* object;
    do {
        object = At(activeEnd);
        object->Withdraw();
        --activeEnd;
    } while (!object->IsDisplayable() && activeEnd >= 5);
    return true;
}

bool TDrawing::Redo() {
    if (activeEnd >= Count() - 1) {
        return false;
    }
    TGeoObject* object;
    do {
        ++activeEnd;
        object = At(activeEnd);
        object->Reinstate();
    } while (!object->IsDisplayable() && activeEnd < Count() - 1);
    return true;
}

void TDrawing::NoteBinding(const TGeoObject& object) {
    bound_.push_back(object.Number());
}

std::int16_t* TDrawing::NameCounter(char letter) {
    switch (letter) {
        case 'P':
            return &pointCounter;
        case 's':
            return &segmentCounter;
        case 'g':
            return &lineCounter;
        case 'k':
            return &circleCounter;
        case 'w':
            return &angleCounter;
        default:
            return nullptr;
    }
}

// --- streams ------------------------------------------------------------------------------

void TDrawing::Store(TStream& s) const {
    s.WriteInt16(static_cast<std::int16_t>(std::min(nextNumber, kHighestNumber)));
    for (std::int16_t counter :
         {pointCounter, segmentCounter, lineCounter, circleCounter, angleCounter}) {
        s.WriteInt16(counter);
    }
    items_.Store(s);
}

bool TDrawing::Load(TStream& s) {
    DestroyAll();
    nextNumber = s.ReadInt16();
    for (std::int16_t* counter :
         {&pointCounter, &segmentCounter, &lineCounter, &circleCounter, &angleCounter}) {
        *counter = s.ReadInt16();
    }
    TCollection<TGeoObject> loaded(items_.Limit(), items_.Delta());
    int highest = 0;
    int position = 0;  // absent entries take none
    bool read = false;
    {
        TDrawingLoadScope scope(*this);
        // The index and the kind lists learn of each object while it is still in the cache: a
        // second walk over a big drawing would wait for every object again.
        read = loaded.Load(s, [&](const TGeoObject& o) {
            highest = std::max<int>(highest, o.Number());
            IndexAdd(o.Number(), position++);
            NoteArrival(o);
        });
    }
    if (!read) {
        index_.clear();
        bound_.clear();
        fixedSegments_.clear();
        distanceMeasures_.clear();
        activeEnd = -1;
        return false;
    }
    auto& objects = loaded.Items();
    objects.erase(std::remove(objects.begin(), objects.end(), nullptr), objects.end());
    items_ = TCollection<TGeoObject>(loaded.Limit(), loaded.Delta());
    items_.Append(std::move(objects));
    // A stale counter would give the next object a number already in use; past the highest
    // number it stands for a drawing whose numbers are all used.
    nextNumber = std::max({nextNumber, highest + 1, 1});
    activeEnd = Count() - 1;
    locusDirty = false;
    blinkPhase = false;
    return true;
}

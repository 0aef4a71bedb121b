#include "model/drawing.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "model/kinds.h"
#include "model/model_context.h"

namespace {

TDrawing* loadingDrawing = nullptr;

}  // namespace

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
    if (static_cast<std::size_t>(n) >= index_.size()) {
        index_.resize(static_cast<std::size_t>(n) + 1);
    }
    return &index_[static_cast<std::size_t>(n)];
}

const TDrawing::TSlot* TDrawing::SlotOf(std::int16_t n) const {
    if (n < 0 || static_cast<std::size_t>(n) >= index_.size()) {
        return nullptr;
    }
    return &index_[static_cast<std::size_t>(n)];
}

int TDrawing::ScanIndexOf(std::int16_t n, int last) const {
    for (int i = last; i >= 0; --i) {
        if (At(i)->Number() == n) {
            return i;
        }
    }
    return -1;
}

void TDrawing::Reindex(int from) {
    for (int i = from; i < Count(); ++i) {
        if (TSlot* slot = SlotOf(At(i)->Number())) {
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

int TDrawing::IndexOfNumber(std::int16_t n) const {
    const TSlot* slot = SlotOf(n);
    if (n < 0) {
        return ScanIndexOf(n, Count() - 1);
    }
    return slot && slot->count > 0 ? slot->position : -1;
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
    if (o.kind == kFixedSegment) {
        fixedSegments_.push_back(o.Number());
    }
    if (o.parents[0] < 0 || o.parents[1] < 0 || o.parents[2] < 0) {
        NoteBinding(o);
    }
}

std::unique_ptr<TGeoObject> TDrawing::DetachAt(int index) {
    std::unique_ptr<TGeoObject> object = items_.Detach(static_cast<std::size_t>(index));
    Reindex(index);
    IndexRemove(object->Number());
    if (object->kind == kFixedSegment) {
        // From the back: a whole free takes the newest first.
        auto it = std::find(fixedSegments_.rbegin(), fixedSegments_.rend(), object->Number());
        if (it != fixedSegments_.rend()) {
            fixedSegments_.erase(std::next(it).base());
        }
    }
    return object;
}

void TDrawing::Move(int from, int to) {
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
            DeleteWithDependants(child->Number());
        }
        if (object->children.Size() >= before && object->children[0] == first) {
            object->children.EraseAt(0);  // an entry that no dependant takes away
        }
    }
    deleting_.pop_back();
    FreeObject(object);
    for (int i = Count() - 1; i >= 0; --i) {
        TGeoObject* o = At(i);
        if (o->parents[0] == n) {
            o->parents[0] = 0;
        }
        for (std::size_t c = o->children.Size(); c-- > 0;) {
            if (o->children[c] == n) {
                o->children.EraseAt(c);
            }
        }
    }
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
    for (std::int16_t counter :
         {nextNumber, pointCounter, segmentCounter, lineCounter, circleCounter, angleCounter}) {
        s.WriteInt16(counter);
    }
    items_.Store(s);
}

bool TDrawing::Load(TStream& s) {
    DestroyAll();
    for (std::int16_t* counter : {&nextNumber, &pointCounter, &segmentCounter, &lineCounter,
                                  &circleCounter, &angleCounter}) {
        *counter = s.ReadInt16();
    }
    TCollection<TGeoObject> loaded(items_.Limit(), items_.Delta());
    {
        TDrawingLoadScope scope(*this);
        if (!loaded.Load(s)) {
            activeEnd = -1;
            return false;
        }
    }
    items_ = TCollection<TGeoObject>(loaded.Limit(), loaded.Delta());
    int highest = 0;
    for (auto& object : loaded.Items()) {
        if (object) {  // an absent entry is no object
            highest = std::max<int>(highest, object->Number());
            InsertAt(Count(), std::move(object));
        }
    }
    // A stale counter would give the next object a number already in use.
    if (nextNumber <= highest) {
        nextNumber = static_cast<std::int16_t>(std::min(highest + 1, 32767));
    }
    activeEnd = Count() - 1;
    locusDirty = false;
    blinkPhase = false;
    return true;
}

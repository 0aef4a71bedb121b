#pragma once
// The drawing: the owning collection of all objects in construction order, split by the active
// end into the active part and the withdrawn part (the undo history).

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/geo_object.h"
#include "platform/streamable.h"

class TModelContext;
class TTimer;
class TBasePoint;

enum : std::int16_t { stDrawing = 149 };

class TDrawing : public TStreamable {
  public:
    explicit TDrawing(TModelContext& context, std::int16_t limit = 100, std::int16_t delta = 50);
    ~TDrawing() override;
    TDrawing(const TDrawing&) = delete;
    TDrawing& operator=(const TDrawing&) = delete;

    TModelContext& Context() const { return *context_; }

    std::int16_t StreamType() const override { return stDrawing; }
    // Counters, then the collection record of every object.
    void Store(TStream& s) const override;
    // Reads the record behind the type number into this (empty) drawing; every object is
    // active afterwards. False with the stream's status set when the record is bad.
    bool Load(TStream& s);

    int Count() const { return static_cast<int>(items_.Size()); }
    // The objects in front that outlive what is under way: all of them, except while the whole
    // drawing is freed, when only those that it keeps stay. Scans done for the sake of the
    // objects that live on look no further.
    int StayingCount() const { return staying_ < 0 ? Count() : std::min(staying_, Count()); }
    bool Stays(const TGeoObject& object) const {
        return staying_ < 0 || IndexOf(object) < staying_;
    }
    TGeoObject* At(int i) const { return items_.At(static_cast<std::size_t>(i)); }
    int IndexOf(const TGeoObject& object) const;

    // Lookups give what a scan from the last index down would find first.
    TGeoObject* ObjectByNumber(std::int16_t n) const;
    TGeoObject* ActiveObjectByNumber(std::int16_t n) const;
    // Inline, as the relation check after a load asks it for every relation.
    int IndexOfNumber(std::int16_t n) const {
        if (n < 0) {
            return ScanIndexOf(n, Count() - 1);
        }
        const TSlot* slot = SlotOf(n);
        return slot && slot->count > 0 ? slot->position : -1;
    }
    bool FindEquivalent(std::int16_t kind, std::int16_t p1, std::int16_t p2, std::int16_t p3,
                        double value, std::string_view term, std::int16_t& number) const;
    double FixedSegmentLength(std::int16_t a, std::int16_t b) const;

    // Places the object behind the active part; the withdrawn part stays behind it.
    TGeoObject* Insert(std::unique_ptr<TGeoObject> object);
    template <class T>
    T* Add(std::unique_ptr<T> object) {
        return static_cast<T*>(Insert(std::move(object)));
    }
    void FreeObject(TGeoObject* object);
    void WithdrawWithDependants(std::int16_t n);
    void Reactivate(std::int16_t n);
    void DeleteWithDependants(std::int16_t n);
    void DiscardWithdrawn();
    void Clear();
    bool Undo();
    bool Redo();

    void DragUpdate(std::int16_t n);
    void RecomputeDependants(std::int16_t n);
    void ZoomAbout(double cx, double cy, double k);
    void RescaleAll(double cx, double cy, double k);
    void TranslateAll(double dx, double dy);
    void CreateCoordinateSystem(double x, double y, std::int16_t grid, bool visible);
    bool HasCoordinateSystem() const;

    // Replaces the point n by a free base point or by a point with fixed coordinates at its
    // place, keeping its number, name and children. Null when n is no point.
    TBasePoint* ConvertToBasePoint(std::int16_t n);
    TBasePoint* ConvertToCoordPoint(std::int16_t n);

    void StartBlink(TTimer& timer, int intervalMs);
    void BlinkStep();
    void StopBlink(TTimer& timer);
    void ShowHiddenTemporarily();
    int HideTemporarilyShown();
    int CountHighlighted() const;
    void ClearMarks();
    void DeleteAllLocusLines();
    void DeleteUndefinedLocusLines();
    bool CheckRelations();
    // One line per active object behind the coordinate system, while the text stays shorter
    // than capacity − 255; true when every object was described.
    bool DescribeAll(std::string& text, std::size_t capacity) const;

    // Called when an object receives a pull-along binding (a negative parent).
    void NoteBinding(const TGeoObject& object);
    // Calls f for each staying object that may hold n among its parents or children: every
    // one, or while a delete with dependants runs, those that held it when the delete began
    // (a delete only takes such entries away).
    void ForEachHolder(std::int16_t n, const std::function<void(TGeoObject&)>& f);
    // Takes the entries n (with either sign when anySign) out of holder's children; while a
    // delete with dependants runs, the scan ends once as many are gone as holder had at first.
    void EraseChildEntries(TGeoObject& holder, std::int16_t n, bool anySign);
    // Object numbers are 16-bit and above 0, and none is handed out twice.
    static constexpr int kHighestNumber = 32767;
    // Whether count more new objects can still get a number of their own.
    bool CanTakeNumbers(int count) const { return count <= kHighestNumber + 1 - nextNumber; }
    // Only after CanTakeNumbers: a wrapped counter would give out numbers in use.
    std::int16_t TakeNumber() { return static_cast<std::int16_t>(nextNumber++); }
    // The counter behind an automatic name letter, or null.
    std::int16_t* NameCounter(char letter);

    // Wider than the stored counter: one past the highest number means all are used.
    int nextNumber = 1;
    std::int16_t pointCounter = 1;
    std::int16_t segmentCounter = 1;
    std::int16_t lineCounter = 1;
    std::int16_t circleCounter = 1;
    std::int16_t angleCounter = 1;
    int activeEnd = -1;
    std::int16_t dragNumber = 0;
    std::int16_t dragX = 0;
    std::int16_t dragY = 0;
    bool locusDirty = false;
    bool blinkPhase = false;

  private:
    struct TSlot {
        int position = -1;       // highest index holding the number
        std::int16_t count = 0;  // objects holding it
    };

    struct TRemoval;

    void InsertAt(int index, std::unique_ptr<TGeoObject> object);
    // The kind lists and the bindings take in an object that came into the drawing.
    void NoteArrival(const TGeoObject& object);
    // Within a delete with dependants: takes the object at index out and leaves a gap there
    // until the delete ends, so that no other object moves meanwhile.
    void Retire(int index);
    void DeleteStep(std::int16_t n);
    // Closes the gaps that the delete left.
    void EndRemoval();
    std::vector<std::int16_t>* KindList(std::int16_t kind);
    void ForgetKind(const TGeoObject& object);
    // The lowest index below end of an object listed in numbers that accepts, as a scan from
    // the start finds it; -1 when there is none.
    int FirstListed(const std::vector<std::int16_t>& numbers, int end,
                    const std::function<bool(const TGeoObject&)>& accepts) const;
    std::unique_ptr<TGeoObject> DetachAt(int index);
    // Moves the object at `from` to `to` (index after the removal).
    void Move(int from, int to);
    void Reindex(int from);
    void IndexAdd(std::int16_t n, int position);
    void IndexRemove(std::int16_t n);
    TSlot* SlotOf(std::int16_t n);
    const TSlot* SlotOf(std::int16_t n) const {
        const auto i = static_cast<std::size_t>(n);
        return n >= 0 && i < index_.size() ? &index_[i] : nullptr;
    }
    int ScanIndexOf(std::int16_t n, int last) const;
    void Renumber(TGeoObject& object, std::int16_t n);
    void Propagate(std::int16_t n, bool draw);
    void ClearBindings();
    // The steps of Clear, for whatever staying_ says stays.
    void ClearSteps();
    // Frees every object, the last first; nothing stays.
    void DestroyAll();
    TBasePoint* ReplacePoint(std::int16_t n, bool toCoordPoint);
    static void Destroy(std::unique_ptr<TGeoObject> object);

    TModelContext* context_;
    TCollection<TGeoObject> items_;
    std::vector<TSlot> index_;
    // Objects that may hold a negative parent; the end of a drag update unbinds them.
    std::vector<std::int16_t> bound_;
    // Numbers of the fixed-length segments, for the length lookup during drags, and of the
    // distance measures, for the measure of a new segment; one entry per object.
    std::vector<std::int16_t> fixedSegments_;
    std::vector<std::int16_t> distanceMeasures_;
    // Objects whose final delete is under way.
    std::vector<std::int16_t> deleting_;
    std::unique_ptr<TRemoval> removal_;
    // The tables of the last delete, in whatever drawing, wait for the next one: fresh pages
    // for them cost more than filling them.
    static thread_local std::unique_ptr<TRemoval> spareRemoval_;
    // How many objects in front stay while the whole drawing is freed; −1 otherwise.
    int staying_ = -1;
};

// While a drawing is read, the load constructors of its objects reach it through this scope.
class TDrawingLoadScope {
  public:
    explicit TDrawingLoadScope(TDrawing& drawing);
    ~TDrawingLoadScope();
    TDrawingLoadScope(const TDrawingLoadScope&) = delete;
    TDrawingLoadScope& operator=(const TDrawingLoadScope&) = delete;

    static TDrawing* Current();

  private:
    TDrawing* previous_;
};

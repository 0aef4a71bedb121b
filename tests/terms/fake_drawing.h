/*
 * Keeps named objects in one vector and answers the term code's lookups from it, by name, by
 * number or by kind and parents. Numbers come from one counter, start at 1 and stay with an object
 * when it moves, so 0 is free to mean "none". Objects made or brought back through the
 * TTermDrawing interface go in front of the first withdrawn one and are logged in created and
 * reactivated, which tests compare with what a parse should have done. Lookups hand out pointers
 * into the vector, so adding, creating or reactivating an object can leave earlier pointers
 * dangling.
 */
#pragma once
// A small drawing for term tests: named objects in drawing order, each active or withdrawn,
// with what the term language reads of them. It records what the parser created or brought
// back.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "terms/term_drawing.h"

// An unused parent slot holds 0. A withdrawn object stays in the vector with active false, so its
// number and name can still be found.
struct TFakeObject {
    std::int16_t number = 0;
    std::int16_t kind = 0;
    std::string name;
    std::array<std::int16_t, 3> parents{};
    double value = 0;
    bool defined = true;
    bool marked = false;
    bool active = true;
    std::vector<std::int16_t> children;
};

class TFakeDrawing : public TTermDrawing {
  public:
    // Appends at the end whatever the active flag says and takes nothing from room. A test that
    // wants the withdrawn part last has to add its withdrawn objects last.
    std::int16_t Add(std::int16_t kind, const std::string& name,
                     std::array<std::int16_t, 3> parents = {}, bool active = true) {
        TFakeObject o;
        o.number = next_++;
        o.kind = kind;
        o.name = name;
        o.parents = parents;
        o.active = active;
        objects.push_back(o);
        return o.number;
    }
    std::int16_t AddPoint(const std::string& name) { return Add(10, name); }

    TFakeObject* Find(std::int16_t number) {
        for (auto& o : objects) {
            if (o.number == number) {
                return &o;
            }
        }
        return nullptr;
    }
    // Borrows the search above; the cast is harmless because the search writes nothing and the
    // result is const again.
    const TFakeObject* Find(std::int16_t number) const {
        return const_cast<TFakeDrawing*>(this)->Find(number);
    }
    // Looks at every kind and at withdrawn objects too, unlike FindConstructionObject, so tests
    // can fetch measures by their generated names.
    const TFakeObject* Named(const std::string& name) const {
        for (const auto& o : objects) {
            if (o.name == name) {
                return &o;
            }
        }
        return nullptr;
    }
    int CountKind(std::int16_t kind) const {
        return static_cast<int>(
            std::count_if(objects.begin(), objects.end(), [&](auto& o) { return o.kind == kind; }));
    }

    // Kinds from 70 up are passed over, which keeps measures (81 and 82) from being named as
    // parents. A withdrawn match is still returned, with its active flag false, so the caller has
    // to check the flag.
    TNamedObject FindConstructionObject(const std::string& name) const override {
        for (const auto& o : objects) {
            if (o.kind < 70 && o.name == name) {
                return {o.number, o.active};
            }
        }
        return {};
    }
    // Answers for withdrawn objects as well; ActiveObjectByNumber adds the filter.
    std::optional<TTermObject> ObjectByNumber(std::int16_t number) const override {
        const TFakeObject* o = Find(number);
        if (!o) {
            return std::nullopt;
        }
        return TTermObject{o->kind, o->name, o->parents, o->value, o->defined, o->marked};
    }
    std::optional<TTermObject> ActiveObjectByNumber(std::int16_t number) const override {
        const TFakeObject* o = Find(number);
        if (!o || !o->active) {
            return std::nullopt;
        }
        return ObjectByNumber(number);
    }
    // An angle (52) must match its three parents in order, and an angle measure (82) just its
    // angle. Other kinds match two parents in either order, so a measure with parents {1, 2, 0} is
    // found for 2 and 1. The result may be withdrawn; 0 means no match.
    std::int16_t FindEquivalent(std::int16_t kind, std::int16_t p1, std::int16_t p2,
                                std::int16_t p3) const override {
        for (const auto& o : objects) {
            if (o.kind != kind) {
                continue;
            }
            const auto& p = o.parents;
            const bool match = kind == 52 ? p[0] == p1 && p[1] == p2 && p[2] == p3
                               : kind == 82
                                   ? p[0] == p1
                                   : (p[0] == p1 && p[1] == p2) || (p[0] == p2 && p[1] == p1);
            if (match) {
                return o.number;
            }
        }
        return 0;
    }
    void Reactivate(std::int16_t number) override {
        reactivated.push_back(number);
        auto it = std::find_if(objects.begin(), objects.end(),
                               [&](auto& o) { return o.number == number; });
        // The copy is taken before the erase, which invalidates the iterator. The number must
        // belong to an object of the drawing.
        TFakeObject o = *it;
        objects.erase(it);
        o.active = true;
        InsertActive(o);
    }
    // Create lowers room without testing it, so callers ask here first with the full count: with
    // room 1, one object fits but an angle plus its measure does not.
    bool CanCreate(int count) const override { return count <= room; }
    std::int16_t CreateDistanceMeasure(std::int16_t a, std::int16_t b) override {
        return Create(81, "d(" + Find(a)->name + ";" + Find(b)->name + ")", {a, b, 0});
    }
    std::int16_t CreateAngle(std::int16_t a, std::int16_t b, std::int16_t c) override {
        // The name is built before Create advances the counter, so it carries the angle's own
        // number, such as "w4" for number 4.
        return Create(52, "w" + std::to_string(next_), {a, b, c});
    }
    std::int16_t CreateAngleMeasure(std::int16_t angle) override {
        // p refers into the vector. It is read just to build the arguments, before Create inserts
        // and may move the objects.
        const auto& p = Find(angle)->parents;
        return Create(
            82, "w(" + Find(p[0])->name + ";" + Find(p[1])->name + ";" + Find(p[2])->name + ")",
            {angle, 0, 0});
    }
    // Duplicates are kept on purpose of the count: a child added twice is listed twice. An unknown
    // number is ignored.
    void AddChild(std::int16_t object, std::int16_t child) override {
        if (TFakeObject* o = Find(object)) {
            o->children.push_back(child);
        }
    }
    void RemoveChild(std::int16_t object, std::int16_t child) override {
        if (TFakeObject* o = Find(object)) {
            // Removes all entries equal to child at once, so a repeated call finds nothing left.
            std::erase(o->children, child);
        }
    }
    double PixelsPerCm() const override { return pixelsPerCm; }

    std::vector<TFakeObject> objects;
    std::vector<std::int16_t> created;
    std::vector<std::int16_t> reactivated;
    double pixelsPerCm = 40;
    // Objects that can still be created.
    int room = 1000;

  private:
    std::int16_t Create(std::int16_t kind, const std::string& name,
                        std::array<std::int16_t, 3> parents) {
        --room;
        TFakeObject o;
        o.number = next_++;
        o.kind = kind;
        o.name = name;
        o.parents = parents;
        InsertActive(o);
        created.push_back(o.number);
        return o.number;
    }
    // New and returning objects go to the end of the active part, before the withdrawn ones.
    void InsertActive(const TFakeObject& o) {
        // Without a withdrawn object this is end() and the insert appends. With A, B and a
        // withdrawn Z, a new object lands between B and Z.
        auto firstWithdrawn =
            std::find_if(objects.begin(), objects.end(), [](auto& x) { return !x.active; });
        objects.insert(firstWithdrawn, o);
    }

    std::int16_t next_ = 1;
};

#pragma once
// What terms need from the drawing they refer to. The object model implements it; terms sit
// below the model and reach objects only by number through this interface.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

constexpr std::int16_t kKindAngle = 52;
constexpr std::int16_t kKindDistanceMeasure = 81;
constexpr std::int16_t kKindAngleMeasure = 82;

// A snapshot of one object as terms see it.
struct TTermObject {
    std::int16_t kind = 0;
    std::string name;
    std::array<std::int16_t, 3> parents{};
    double value = 0;      // measures: distance in device units or angle in radians
    bool defined = false;  // OF_DEFINED
    bool marked = false;   // OF_MARK
};

struct TNamedObject {
    std::int16_t number = 0;  // 0: no such object
    bool active = false;
};

class TTermDrawing {
  public:
    virtual ~TTermDrawing() = default;

    // The first object in drawing order with a kind below 70 whose name equals name exactly.
    virtual TNamedObject FindConstructionObject(const std::string& name) const = 0;
    // Among all objects, active or withdrawn.
    virtual std::optional<TTermObject> ObjectByNumber(std::int16_t number) const = 0;
    virtual std::optional<TTermObject> ActiveObjectByNumber(std::int16_t number) const = 0;

    // The drawing's equivalence search for kinds 52 (parents in order), 81 (two parents in
    // either order) and 82 (parent 1); the number found or 0.
    virtual std::int16_t FindEquivalent(std::int16_t kind, std::int16_t p1, std::int16_t p2,
                                        std::int16_t p3) const = 0;
    // Brings a withdrawn object back to the end of the active part.
    virtual void Reactivate(std::int16_t number) = 0;
    // Whether count more objects can be created.
    virtual bool CanCreate(int count) const = 0;
    // Each creates the object hidden, inserts it at the end of the active part and returns its
    // number.
    virtual std::int16_t CreateDistanceMeasure(std::int16_t a, std::int16_t b) = 0;
    virtual std::int16_t CreateAngle(std::int16_t a, std::int16_t b, std::int16_t c) = 0;
    virtual std::int16_t CreateAngleMeasure(std::int16_t angle) = 0;

    // Appends a child entry to an object's children; removes every entry equal to child.
    virtual void AddChild(std::int16_t object, std::int16_t child) = 0;
    virtual void RemoveChild(std::int16_t object, std::int16_t child) = 0;

    virtual double PixelsPerCm() const = 0;
};

#pragma once
// One object of a recorded construction: a start object that the user picks when the macro
// runs, or a step that rebuilds an object from the objects before it.

#include <cstdint>
#include <memory>

#include "platform/streamable.h"
#include "terms/term.h"

class TDrawing;

enum : std::int16_t { stMacroStep = 146 };

// Values of CmdType.
enum : std::int16_t {
    kAuxStartStep = -1,  // a defining point of a segment or circle start object
    kStartStep = 0,
    kConstructionStep = 1,  // built hidden
    kTargetStep = 2,        // built visible
};

// The pick category of a start object: 29 point, 37 segment, 39 straight object, 49 circle,
// 0 for anything else.
std::int16_t StartCategory(int kind);

// Only these kinds keep a parameter, and only these a term, in the step and in the file.
inline bool StepKindHasData(int objType) {
    return objType == 37 || objType == 38 || objType == 42;
}
inline bool StepKindHasTerm(int objType) {
    return objType == 43 || objType == 48;
}

class TMacroStep : public TStreamable {
  public:
    TMacroStep() = default;

    // The step for object `number` of the drawing; null when there is none. A start or
    // auxiliary step (role ≤ 0) holds the object's pick category, for a segment its end points,
    // and sortKey as its third parent; any other step holds the object's kind, parents, stored
    // parameter and a copy of its term.
    static std::unique_ptr<TMacroStep> FromObject(const TDrawing& drawing, std::int16_t number,
                                                  std::int16_t role, std::int16_t sortKey);

    bool IsStart() const { return CmdType <= kStartStep; }
    // Start steps sort by their recorded order, the others by their object number.
    std::int16_t Key() const { return IsStart() ? Parents[2] : OldNum; }

    std::int16_t StreamType() const override { return stMacroStep; }
    void Store(TStream& s) const override;
    static std::unique_ptr<TMacroStep> Load(TStream& s);

    std::int16_t OldNum = 0;
    std::int16_t NewNum = 0;
    std::int16_t CmdType = 0;
    std::int16_t ObjType = 0;
    std::int16_t Parents[3] = {0, 0, 0};
    double Data = 0;
    std::unique_ptr<TTerm> Term;
};

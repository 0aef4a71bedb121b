#pragma once
// The command mode table: for every command with a mode its pick categories, the kind of
// object it creates (for the duplicate test), its prompt and how its mode behaves.

#include <cstdint>

enum : std::uint8_t {
    // The duplicate test runs before the action.
    kModeDuplicateTest = 0x01,
    // Completing the command changes the drawing.
    kModeModifies = 0x02,
    // The mode waits for the next round instead of ending after its action.
    kModeContinues = 0x04,
    // Entering the mode again keeps stepStart, so Escape rolls back the whole chain.
    kModeKeepsStepStart = 0x08,
    // A construction: empty space makes a base point where one is accepted, and Escape deletes
    // what the mode created.
    kModeConstruction = 0x10,
};

struct TModeEntry {
    std::int16_t command;
    std::int16_t picks[3];
    std::int16_t resultKind;
    // Text 400 + prompt.
    std::int16_t prompt;
    std::uint8_t behaviour;
    // Objects one completion makes at most, base points of empty clicks not counted.
    std::uint8_t made;

    // Categories counted from the first up to the first empty one.
    int PicksNeeded() const;
    bool Has(std::uint8_t flag) const { return (behaviour & flag) != 0; }
};

// Null for a command without a mode.
const TModeEntry* FindModeEntry(int command);

// Mode 39: the angle-line mode when the angle term is 0; mode 94: measures picked into an
// open radius or angle term.
enum : int {
    kModeAngleLineZero = 39,
    kModeTermPick = 94,
    kModeWatchedTerms = 157,
};

/*
 * Holds the fixed table of command modes and looks entries up by command number. Callers get a
 * pointer into the constant table, so it stays valid for the whole run and must not be freed.
 */
#include "construct/mode_table.h"

#include <array>

namespace {

constexpr std::uint8_t D = kModeDuplicateTest;
constexpr std::uint8_t M = kModeModifies;
constexpr std::uint8_t C = kModeContinues;
constexpr std::uint8_t K = kModeKeepsStepStart;
constexpr std::uint8_t B = kModeConstruction;

// The columns follow TModeEntry: command, picks, result kind, prompt, behaviour, made. Command 125
// thus takes categories 31, 31 and 29, makes kind 51, shows text 406 and creates at most 3
// objects. Row 145 has no categories because the macro runner supplies them; the 78 in row 141
// also stands in macro_modes.cpp as kRecordCategory.
constexpr std::array<TModeEntry, 38> kModes{{
    {112, {100, 0, 0}, 0, 33, 0, 0},
    {113, {69, 0, 0}, 0, 31, M, 0},
    {114, {100, 0, 0}, 0, 32, M, 0},
    {119, {100, 0, 0}, 0, 37, M | C | K, 0},
    {121, {0, 0, 0}, 10, 2, M | B, 1},
    {122, {29, 29, 0}, 31, 3, D | M | B, 1},
    {123, {29, 29, 0}, 32, 4, D | M | B, 1},
    {124, {29, 29, 0}, 41, 5, D | M | B, 1},
    {125, {31, 31, 29}, 51, 6, D | M | B, 3},
    {126, {0, 0, 0}, 30, 7, D | M | C | B, 1},
    {127, {0, 0, 0}, 40, 8, D | M | C | B, 1},
    {128, {29, 29, 0}, 37, 26, D | M | B, 2},
    {129, {29, 0, 0}, 43, 24, D | M | B, 1},
    {131, {29, 0, 0}, 10, 34, D | M | C | K | B, 1},
    {109, {48, 0, 0}, 10, 29, M, 1},
    {158, {29, 0, 0}, 0, 20, C, 1},
    {132, {48, 48, 0}, 11, 10, D | M | B, 2},
    {133, {31, 29, 0}, 14, 11, D | M | B, 1},
    {134, {29, 38, 0}, 15, 12, D | M | B, 1},
    {135, {31, 29, 0}, 33, 11, D | M | B, 1},
    {136, {59, 29, 29}, 36, 13, D | M | B, 1},
    {137, {29, 39, 0}, 35, 14, D | M | B, 1},
    {138, {29, 39, 0}, 34, 14, D | M | B, 1},
    {139, {29, 29, 10}, 38, 28, M | B, 1},
    {39, {29, 29, 0}, 39, 42, 0, 1},
    {141, {78, 0, 0}, 0, 1, K, 0},
    {145, {0, 0, 0}, 0, 15, M | K, 0},
    {152, {10, 48, 0}, 0, 16, M, 0},
    {153, {10, 0, 0}, 0, 17, M, 0},
    {154, {29, 29, 29}, 52, 13, D | M, 1},
    {155, {59, 29, 29}, 0, 30, M, 2},
    {156, {47, 47, 0}, 81, 18, D | M, 1},
    {89, {31, 10, 0}, 81, 43, M, 1},
    {157, {89, 0, 0}, 0, 35, C, 0},
    {94, {89, 0, 0}, 0, 35, C, 0},
    {242, {10, 0, 0}, 16, 39, M, 0},
    {243, {16, 0, 0}, 10, 40, M, 0},
    {244, {17, 0, 0}, 16, 41, M, 0},
}};

}  // namespace

// Stops at the first 0, so categories must be filled from the left: {29, 38, 0} gives 2 and {0, 0,
// 0} gives 0.
int TModeEntry::PicksNeeded() const {
    int n = 0;
    while (n < 3 && picks[n] > 0) {
        ++n;
    }
    return n;
}

const TModeEntry* FindModeEntry(int command) {
    for (const TModeEntry& entry : kModes) {
        if (entry.command == command) {
            return &entry;
        }
    }
    return nullptr;
}

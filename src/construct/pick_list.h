#pragma once
// The picks of a command mode: how many it needs, how many are done, and three slots that hold
// the pick category of their step until they are filled and the picked object number after.

#include <cstdint>

struct TPickList {
    int needed = 0;
    int done = 0;
    std::int16_t slot[3] = {0, 0, 0};

    bool Complete() const { return done >= needed; }
    // The category of the next slot, 0 when every slot is filled.
    int NextCategory() const { return done < needed ? slot[done] : 0; }
    // Fills the next slot; false when none is left.
    bool Fill(std::int16_t number) {
        if (done >= 3 || done >= needed) {
            return false;
        }
        slot[done++] = number;
        return true;
    }
    void Clear() { *this = TPickList(); }
};

#pragma once
// What a menu profile needs of the toolbar: which buttons of a page are shown (the request
// UM_TB_SETMASK).

#include <cstdint>

class TProfileToolbar {
  public:
    virtual ~TProfileToolbar() = default;
    // Bit k − 1 of mask shows button k of the page.
    virtual void SetMask(int page, std::uint32_t mask) = 0;
};

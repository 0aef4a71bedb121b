#pragma once
// Timers run on the one thread of the program, between events.

#include <functional>

class TTimer {
  public:
    virtual ~TTimer() = default;
    // Calls onTick every intervalMs milliseconds until Stop; starting again restarts it.
    virtual void Start(int intervalMs, std::function<void()> onTick) = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
};

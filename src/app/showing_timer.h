#pragma once
// A timer whose every tick is followed by a call that shows what the tick drew.

#include <functional>
#include <utility>

#include "platform/qt/qt_timer.h"

class TShowingTimer : public TTimer {
  public:
    explicit TShowingTimer(std::function<void()> show) : show_(std::move(show)) {}
    void Start(int intervalMs, std::function<void()> onTick) override {
        timer_.Start(intervalMs, [this, tick = std::move(onTick)] {
            tick();
            show_();
        });
    }
    void Stop() override { timer_.Stop(); }
    bool IsActive() const override { return timer_.IsActive(); }

  private:
    TQtTimer timer_;
    std::function<void()> show_;
};

/*
 * A restartable timer that runs a stored callback on each timeout; Start replaces interval and
 * callback, Stop keeps the callback.
 */
#pragma once
// Timers over QTimer.

#include <QTimer>

#include "platform/timer.h"

class TQtTimer : public TTimer {
  public:
    TQtTimer();
    void Start(int intervalMs, std::function<void()> onTick) override;
    void Stop() override { timer_.stop(); }
    bool IsActive() const override { return timer_.isActive(); }

  private:
    QTimer timer_;
    std::function<void()> onTick_;
};

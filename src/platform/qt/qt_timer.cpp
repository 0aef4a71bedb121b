#include "platform/qt/qt_timer.h"

#include <utility>

TQtTimer::TQtTimer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // A copy, because the tick may start the timer again with another function.
        const auto tick = onTick_;
        if (tick) {
            tick();
        }
    });
}

void TQtTimer::Start(int intervalMs, std::function<void()> onTick) {
    timer_.stop();
    onTick_ = std::move(onTick);
    timer_.start(intervalMs < 0 ? 0 : intervalMs);
}

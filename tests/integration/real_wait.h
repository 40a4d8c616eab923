#pragma once
// A bounded wait on the real clock that handles real events until a condition holds: it sleeps
// in the event loop instead of spinning, and ends at the limit even when no event comes.

#include "platform/qt_clock.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <cstdint>
#include <functional>

inline bool RunRealUntil(platform::QtClock& clock, const std::function<bool()>& pred,
                         std::int64_t maxMs) {
    bool timeUp = false;
    const auto deadline = clock.schedule(maxMs, [&] { timeUp = true; });
    while (!pred() && !timeUp)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    clock.cancel(deadline);
    return pred();
}

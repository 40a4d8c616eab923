#include "clock.h"

#include <cmath>

namespace platform {

void Clock::waitSeconds(double seconds) {
    // Arming replaces any earlier due time and makes the timer pending again, even when an outer
    // wait's timer has already fired: the outer wait then ends with this one.
    cancel(m_waitTask);
    m_waitSignalled = false;
    const auto delay = static_cast<std::int64_t>(std::llround(std::max(0.0, seconds) * 1000.0));
    m_waitTask = schedule(delay, [this] {
        m_waitTask = 0;
        m_waitSignalled = true;
    });
    do {
        pumpOnce();
    } while (!m_waitSignalled);
}

void Clock::waitUntil(const std::function<bool()>& done) {
    while (!done())
        pumpOnce();
}

Timer::Timer(Clock& clock, int intervalMs, bool enabled) : m_clock(clock) {
    setInterval(intervalMs);
    setEnabled(enabled);
}

Timer::~Timer() {
    m_clock.cancel(m_pending);
}

bool Timer::setInterval(int ms) {
    if (ms < 0 || ms > kMaxInterval)
        return false;
    m_interval = ms;
    rearm();
    return true;
}

void Timer::setEnabled(bool on) {
    if (on == m_enabled)
        return;
    m_enabled = on;
    rearm();
}

void Timer::rearm() {
    m_clock.cancel(m_pending);
    m_pending = 0;
    if (!m_enabled || m_interval == 0)
        return;
    m_pending = m_clock.schedule(m_interval, [this] { tick(); });
}

void Timer::tick() {
    m_pending = 0;
    // The next tick is armed before the handler runs, so it comes even while the handler pumps.
    rearm();
    if (m_onTick) {
        auto handler = m_onTick;  // a copy: the handler may replace itself or destroy the timer
        handler();
    }
}

}  // namespace platform

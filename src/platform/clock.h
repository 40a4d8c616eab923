#pragma once
// Time as a service: the clock, the window timers made on it, and the message-pumping wait.
// Nothing outside this folder touches QTimer, QEventLoop, sleeps or the wall clock.

#include <QDateTime>

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

class Clock {
public:
    using TaskId = std::uint64_t;

    virtual ~Clock() = default;

    // Milliseconds on a monotonic scale (virtual on the simulated clock).
    virtual std::int64_t nowMs() const = 0;
    // Local date and time as the admin's desktop shows it (for echo lines and log names).
    virtual QDateTime wallClock() const = 0;

    // Runs task once, delayMs from now, on the UI thread. Tasks due at the same time run in the
    // order they were scheduled. The id is never 0.
    virtual TaskId schedule(std::int64_t delayMs, std::function<void()> task) = 0;
    // Cancelling a task that already ran or was cancelled does nothing.
    virtual void cancel(TaskId id) = 0;

    // Pauses the caller for the given seconds while every event keeps being handled (clicks,
    // ticks, datagrams). One wait timer serves the whole process: a wait started inside another
    // re-arms it, so the outer wait ends together with the inner one.
    void waitSeconds(double seconds);
    // Pauses the caller until done() holds, every event handled meanwhile. It has nothing to do
    // with the wait timer above, so a wait inside it neither ends it nor is ended by it. done
    // must come true through an event or a scheduled task.
    void waitUntil(const std::function<bool()>& done);

protected:
    // Blocks until at least one event was handled (a scheduled task, input, a posted event),
    // then handles every other event that is waiting.
    virtual void pumpOnce() = 0;

private:
    TaskId m_waitTask = 0;
    bool m_waitSignalled = true;
};

// A window timer: Interval in ms, Enabled and one tick handler. Interval 0 never ticks; an
// interval above 65535 ms is refused and the old one kept. Missed ticks never come in a burst.
// The next tick is armed before the handler runs, so the timer goes on ticking while its own
// handler pumps (a wait, a modal box).
class Timer {
public:
    static constexpr int kMaxInterval = 65535;

    explicit Timer(Clock& clock, int intervalMs = 0, bool enabled = false);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int interval() const { return m_interval; }
    // Returns false and keeps the old interval for a value outside 0..65535. A new interval
    // restarts the count of an enabled timer.
    bool setInterval(int ms);

    bool enabled() const { return m_enabled; }
    // Enabling a disabled timer starts its count from now; enabling an enabled one changes nothing.
    void setEnabled(bool on);

    void setOnTick(std::function<void()> handler) { m_onTick = std::move(handler); }

private:
    void rearm();
    void tick();

    Clock& m_clock;
    int m_interval = 0;
    bool m_enabled = false;
    Clock::TaskId m_pending = 0;
    std::function<void()> m_onTick;
};

}  // namespace platform

#pragma once
// Virtual time for tests: tasks run in the order (due time, order of scheduling); between two
// tasks Qt's posted events are handled without waiting, as they would be for a user.

#include "clock.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

namespace platform {

class SimClock : public Clock {
public:
    // Starts at virtual 0 ms; the wall clock starts at start and moves with virtual time.
    explicit SimClock(QDateTime start = QDateTime(QDate(2026, 1, 1), QTime(12, 0, 0)));

    std::int64_t nowMs() const override { return m_now; }
    QDateTime wallClock() const override { return m_start.addMSecs(m_now); }
    TaskId schedule(std::int64_t delayMs, std::function<void()> task) override;
    void cancel(TaskId id) override;

    // Runs every task due within the next ms milliseconds, then leaves the time at now + ms
    // (or later, when a task waited past it). Re-entrant: a task may wait or advance itself.
    void advance(std::int64_t ms);
    // Advances task by task until pred() holds or maxMs have passed; true when pred() held.
    bool runUntil(const std::function<bool()>& pred, std::int64_t maxMs);
    // Handles Qt's posted events (deleteLater, queued calls) without moving time.
    void flushEvents();
    // The UI thread busy for ms: time moves on and nothing else runs meanwhile, as when a handler
    // computes; what fell due runs once the clock is pumped again.
    void spend(std::int64_t ms) { m_now += std::max<std::int64_t>(0, ms); }
    // Every datagram a simulated socket sends takes ms of the UI thread before it goes, so a
    // handler's send comes after its tick, as on a real machine where a handler takes time.
    void setSendCost(std::int64_t ms) { m_sendCost = std::max<std::int64_t>(0, ms); }
    // A simulated socket's send: the cost spent.
    void chargeSend() { spend(m_sendCost); }

    std::size_t pendingTasks() const { return m_tasks.size(); }
    // Tasks run so far: each is one wake-up of a program on a real clock.
    std::uint64_t tasksRun() const { return m_tasksRun; }

protected:
    void pumpOnce() override;

private:
    // Runs the earliest task, moving time to its due time; false when none is queued.
    bool runNext(std::int64_t limit);

    QDateTime m_start;
    std::int64_t m_now = 0;
    TaskId m_nextId = 1;
    std::uint64_t m_tasksRun = 0;
    std::int64_t m_sendCost = 0;
    std::map<std::pair<std::int64_t, TaskId>, std::function<void()>> m_tasks;
    std::map<TaskId, std::int64_t> m_dueOf;
};

}  // namespace platform

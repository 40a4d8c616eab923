#include "sim_clock.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <limits>

namespace platform {

SimClock::SimClock(QDateTime start) : m_start(std::move(start)) {}

Clock::TaskId SimClock::schedule(std::int64_t delayMs, std::function<void()> task) {
    const TaskId id = m_nextId++;
    const std::int64_t due = m_now + std::max<std::int64_t>(0, delayMs);
    m_tasks.emplace(std::make_pair(due, id), std::move(task));
    m_dueOf.emplace(id, due);
    return id;
}

void SimClock::cancel(TaskId id) {
    const auto it = m_dueOf.find(id);
    if (it == m_dueOf.end())
        return;
    m_tasks.erase({it->second, id});
    m_dueOf.erase(it);
}

void SimClock::advance(std::int64_t ms) {
    const std::int64_t target = m_now + std::max<std::int64_t>(0, ms);
    flushEvents();
    while (runNext(target)) {
    }
    m_now = std::max(m_now, target);
}

bool SimClock::runUntil(const std::function<bool()>& pred, std::int64_t maxMs) {
    const std::int64_t deadline = m_now + std::max<std::int64_t>(0, maxMs);
    flushEvents();
    if (pred())
        return true;
    while (runNext(deadline)) {
        if (pred())
            return true;
    }
    m_now = std::max(m_now, deadline);
    return pred();
}

void SimClock::flushEvents() {
    QCoreApplication::processEvents();
    // Called from plain test code, deleteLater is posted outside any event loop; Qt only honours
    // it when asked for deferred deletes by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SimClock::pumpOnce() {
    // Every wait keeps its own task queued, so an empty queue here is a caller's mistake; handling
    // the posted events and returning keeps it from hanging silently inside this call.
    if (!runNext(std::numeric_limits<std::int64_t>::max()))
        flushEvents();
}

bool SimClock::runNext(std::int64_t limit) {
    if (m_tasks.empty())
        return false;
    const auto first = m_tasks.begin();
    const auto [due, id] = first->first;
    if (due > limit)
        return false;
    // Taken out of the queue before it runs: a nested advance or wait inside the task can
    // neither run it again nor, by cancelling it, destroy the function while it executes.
    auto task = std::move(first->second);
    m_tasks.erase(first);
    m_dueOf.erase(id);
    m_now = std::max(m_now, due);
    ++m_tasksRun;
    task();
    flushEvents();
    return true;
}

}  // namespace platform

#include "qt_clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace platform {

QtClock::QtClock() {
    m_elapsed.start();
}

// The timers are children of m_context and go with it.
QtClock::~QtClock() = default;

std::int64_t QtClock::nowMs() const {
    return m_elapsed.elapsed();
}

QDateTime QtClock::wallClock() const {
    return QDateTime::currentDateTime();
}

Clock::TaskId QtClock::schedule(std::int64_t delayMs, std::function<void()> task) {
    const TaskId id = m_nextId++;
    // QTimer takes an int; no caller delays by anything near 24 days.
    const auto delay =
        static_cast<int>(std::clamp<std::int64_t>(delayMs, 0, std::numeric_limits<int>::max()));
    auto* timer = new QTimer(&m_context);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    m_timers.emplace(id, timer);
    // A fresh single-shot per task: Qt skips a QTimer whose slot is still running, and a task
    // (a tick, a wait's end) must be able to fire while an earlier one pumps.
    QObject::connect(timer, &QTimer::timeout, &m_context,
                     [this, id, timer, task = std::move(task)]() mutable {
                         m_timers.erase(id);
                         // The lambda dies with the timer; the task must outlive both.
                         auto run = std::move(task);
                         timer->deleteLater();
                         run();
                     });
    timer->start(delay);
    return id;
}

void QtClock::cancel(TaskId id) {
    const auto it = m_timers.find(id);
    if (it == m_timers.end())
        return;
    // Not firing: a running task has already left the map, so deleting here is safe.
    delete it->second;
    m_timers.erase(it);
}

void QtClock::pumpOnce() {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

}  // namespace platform

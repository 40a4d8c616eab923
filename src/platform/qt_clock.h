/*
 * Each scheduled task is a timer owned by m_context and listed in m_timers under its id until it
 * fires or is cancelled; pumpOnce() lets due ones run.
 */
#pragma once
// The real clock on Qt's event loop.

#include "clock.h"

#include <QElapsedTimer>
#include <QObject>

#include <map>

class QTimer;

namespace platform {

class QtClock : public Clock {
public:
    QtClock();
    ~QtClock() override;

    std::int64_t nowMs() const override;
    QDateTime wallClock() const override;
    TaskId schedule(std::int64_t delayMs, std::function<void()> task) override;
    void cancel(TaskId id) override;

protected:
    void pumpOnce() override;

private:
    QObject m_context;
    QElapsedTimer m_elapsed;
    // Counts up, so a finished task's id is not reused.
    TaskId m_nextId = 1;
    std::map<TaskId, QTimer*> m_timers;
};

}  // namespace platform

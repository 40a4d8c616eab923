#pragma once
// Ends the Qt event loop on SIGTERM or SIGINT. A signal handler may do next to nothing, so it
// only writes a byte into a pipe that the event loop watches.

#include <memory>

class QSocketNotifier;

namespace simserver {

class QuitOnSignal {
public:
    QuitOnSignal();
    ~QuitOnSignal();
    QuitOnSignal(const QuitOnSignal&) = delete;
    QuitOnSignal& operator=(const QuitOnSignal&) = delete;

    bool ok() const { return m_notifier != nullptr; }

private:
    std::unique_ptr<QSocketNotifier> m_notifier;
};

}  // namespace simserver

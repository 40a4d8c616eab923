#pragma once
// StopSignals on POSIX signals: the handler only writes the signal's number into a pipe (the one
// thing it may safely do), whose read end the event loop watches.

#include "stop_signals.h"

#include <QSocketNotifier>

#include <csignal>
#include <memory>

namespace platform {

class PosixStopSignals : public StopSignals {
public:
    // The signals this program ends on.
    static constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

    // Takes over the three signals until destroyed; one such object at a time.
    PosixStopSignals();
    ~PosixStopSignals() override;
    PosixStopSignals(const PosixStopSignals&) = delete;
    PosixStopSignals& operator=(const PosixStopSignals&) = delete;

    // False when the pipe could not be made: the signals then keep their default action.
    bool installed() const { return m_notifier != nullptr; }

    void setOnStop(std::function<void(int signal)> onStop) override;

private:
    void readPipe();

    int m_read = -1;
    int m_write = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void(int)> m_onStop;
};

}  // namespace platform

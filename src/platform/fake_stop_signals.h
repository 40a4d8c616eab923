#pragma once
// StopSignals for tests: deliver() hands a signal to the program as the real source would from
// the event loop, without a signal sent.

#include "stop_signals.h"

namespace platform {

class FakeStopSignals : public StopSignals {
public:
    void setOnStop(std::function<void(int signal)> onStop) override {
        m_onStop = std::move(onStop);
    }

    // False when nobody listens: the real source would then have let the signal end the program.
    bool deliver(int signal) {
        if (!m_onStop)
            return false;
        m_onStop(signal);
        return true;
    }

private:
    std::function<void(int)> m_onStop;
};

}  // namespace platform

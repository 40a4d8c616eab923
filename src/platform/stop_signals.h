#pragma once
// The requests from outside to end the program (a logout, kill, a service stop: SIGTERM, SIGHUP,
// SIGINT), handed to the event loop as an ordinary event, so the program ends through its own
// shutdown rather than dying where it stands.

#include <functional>

namespace platform {

class StopSignals {
public:
    virtual ~StopSignals() = default;

    // Called on the event loop for each request that arrives; signal is its number.
    virtual void setOnStop(std::function<void(int signal)> onStop) = 0;
};

}  // namespace platform

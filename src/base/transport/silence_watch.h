#pragma once
// Notices a server that stopped answering: requests went out and no datagram came back for
// kSilenceMs. The first datagram that comes back ends the silence.

#include <cstdint>
#include <functional>

namespace platform {
class Clock;
}

namespace base {

class SilenceWatch {
public:
    static constexpr std::int64_t kSilenceMs = 5000;

    // changed(true) when the silence begins, changed(false) when a datagram ends it.
    SilenceWatch(platform::Clock& clock, std::function<void(bool silent)> changed);
    ~SilenceWatch();
    SilenceWatch(const SilenceWatch&) = delete;
    SilenceWatch& operator=(const SilenceWatch&) = delete;

    void requestSent();
    void datagramReceived();
    // A new connection, or none: nothing is awaited and nothing is silent.
    void reset();

    bool silent() const { return m_silent; }

private:
    void expire();

    platform::Clock& m_clock;
    std::function<void(bool)> m_changed;
    // A request went out after the last datagram came.
    bool m_awaiting = false;
    bool m_silent = false;
    std::uint64_t m_task = 0;
};

}  // namespace base

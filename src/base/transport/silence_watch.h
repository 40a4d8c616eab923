#pragma once
// Notices a server that stopped answering: requests went out and no datagram came back for
// kSilenceMs. One request alone is no proof: a busy server drops one that comes too soon after
// another client's, and answers the next. So the silence begins only once a second send, too,
// has had no datagram: at kSilenceMs when it went before, else kConfirmMs after it went. The
// first datagram that comes back ends the silence, and one the socket holds when the silence is
// due (the program was stalled) keeps it from beginning.

#include <cstdint>
#include <functional>

namespace platform {
class Clock;
}

namespace base {

class SilenceWatch {
public:
    static constexpr std::int64_t kSilenceMs = 5000;
    // How long the second send of a silence that is due waits for its datagram.
    static constexpr std::int64_t kConfirmMs = 1000;

    // changed(true) when the silence begins, changed(false) when a datagram ends it. drain reads
    // what the socket holds, each datagram through datagramReceived.
    SilenceWatch(platform::Clock& clock, std::function<void(bool silent)> changed,
                 std::function<void()> drain = {});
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
    void arm(std::int64_t ms);

    platform::Clock& m_clock;
    std::function<void(bool)> m_changed;
    std::function<void()> m_drain;
    // The sends since the last datagram came.
    int m_unanswered = 0;
    // kSilenceMs have passed since the first of them.
    bool m_due = false;
    bool m_silent = false;
    std::uint64_t m_task = 0;
};

}  // namespace base

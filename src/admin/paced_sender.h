#pragma once
// Sends a window's commands no closer together than the servers take them: Call of Duty 2 and 4
// drop a request that comes less than 500 ms after the one before, so a command sent right after
// another (a second action pressed during a wait, one kick after another) would be lost.

#include <QString>

#include <cstdint>

namespace platform {
class Clock;
}

namespace core {
class RconTransport;
}

namespace admin {

class PacedSender {
public:
    // Above the servers' 500 ms, with room for the datagrams' own travel.
    static constexpr std::int64_t kSpacingMs = 600;

    explicit PacedSender(platform::Clock& clock) : m_clock(clock) {}

    // Waits (with the message loop running) until a command may go.
    void waitTurn();
    // waitTurn, then SendCommand; a command the transport could not send does not count.
    void send(core::RconTransport& transport, const QString& command);

private:
    platform::Clock& m_clock;
    std::int64_t m_lastSentMs = -kSpacingMs;
};

}  // namespace admin

#pragma once
// Sends a window's commands no closer together than the servers take them: Call of Duty 2 and 4
// drop a request that comes less than 500 ms after the one before, so a command sent right after
// another (a second action pressed during a wait, one kick after another, two set-ups running at
// once) would be lost.

#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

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
    // Commands still queued are dropped.
    ~PacedSender();
    PacedSender(const PacedSender&) = delete;
    PacedSender& operator=(const PacedSender&) = delete;

    // Waits (with the message loop running) until a command may go; false when the sender was
    // destroyed during the wait (its owner gone), and then nothing of it may be touched.
    bool waitTurn();
    // waitTurn, then SendCommand (none when the sender went during the wait); a command the
    // transport could not send does not count.
    void send(core::RconTransport& transport, const QString& command);
    // Without a wait: sends at once when the spacing allows and nothing is queued, else queues
    // the command behind the others, each to go as soon as its turn comes. For a timer's tick,
    // which must not wait while its timer goes on ticking. onSent runs once the command has gone
    // (at once, or later from the queue); a dropped command never runs it. The transport must
    // outlive the queue.
    void post(core::RconTransport& transport, const QString& command,
              std::function<void()> onSent = {});
    bool queued() const { return !m_queue.empty(); }
    // Drops the commands still queued: none of them goes.
    void dropQueued();

private:
    struct Queued {
        core::RconTransport* transport;
        QString command;
        std::function<void()> onSent;
    };

    void drain();
    void sendNow(core::RconTransport& transport, const QString& command);
    std::int64_t untilTurnMs() const;

    platform::Clock& m_clock;
    std::int64_t m_lastSentMs = -kSpacingMs;
    std::deque<Queued> m_queue;
    std::uint64_t m_drainTask = 0;
    bool m_draining = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace admin

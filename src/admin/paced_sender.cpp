#include "paced_sender.h"

#include "base/transport/rcon_transport.h"
#include "platform/clock.h"

namespace admin {

PacedSender::~PacedSender() {
    *m_alive = false;
    if (m_drainTask != 0)
        m_clock.cancel(m_drainTask);
}

std::int64_t PacedSender::untilTurnMs() const {
    return m_lastSentMs + kSpacingMs - m_clock.nowMs();
}

bool PacedSender::waitTurn() {
    const std::shared_ptr<bool> alive = m_alive;
    // Another send may run inside the wait, so the time is looked at again after it.
    for (;;) {
        const std::int64_t remaining = untilTurnMs();
        if (remaining <= 0)
            return true;
        m_clock.waitSeconds(double(remaining) / 1000.0);
        if (!*alive)
            return false;
    }
}

void PacedSender::sendNow(core::RconTransport& transport, const QString& command) {
    const bool goesOut = transport.connected();
    transport.SendCommand(command);
    if (goesOut)
        m_lastSentMs = m_clock.nowMs();
}

void PacedSender::send(core::RconTransport& transport, const QString& command) {
    if (waitTurn())
        sendNow(transport, command);
}

void PacedSender::post(core::RconTransport& transport, const QString& command,
                       std::function<void()> onSent) {
    m_queue.push_back({&transport, command, std::move(onSent)});
    // A drain in progress (inside a not-connected box) or one already due takes it in turn.
    if (!m_draining && m_drainTask == 0)
        drain();
}

void PacedSender::dropQueued() {
    m_queue.clear();
    if (m_drainTask != 0)
        m_clock.cancel(m_drainTask);
    m_drainTask = 0;
}

void PacedSender::drain() {
    m_drainTask = 0;
    m_draining = true;
    while (!m_queue.empty()) {
        const std::int64_t remaining = untilTurnMs();
        if (remaining > 0) {
            m_drainTask = m_clock.schedule(remaining, [this] { drain(); });
            break;
        }
        const Queued next = m_queue.front();
        m_queue.pop_front();
        // A not-connected box pumps: the queue may grow meanwhile and is taken on after it, and
        // its owner may be gone when the box returns.
        const std::shared_ptr<bool> alive = m_alive;
        sendNow(*next.transport, next.command);
        if (!*alive)
            return;
        if (next.onSent) {
            next.onSent();
            if (!*alive)
                return;
        }
    }
    m_draining = false;
}

}  // namespace admin

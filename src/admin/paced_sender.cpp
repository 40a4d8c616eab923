#include "paced_sender.h"

#include "core/transport/rcon_transport.h"
#include "platform/clock.h"

namespace admin {

void PacedSender::waitTurn() {
    // Another send may run inside the wait, so the time is looked at again after it.
    for (;;) {
        const std::int64_t since = m_clock.nowMs() - m_lastSentMs;
        if (since >= kSpacingMs)
            return;
        m_clock.waitSeconds(double(kSpacingMs - since) / 1000.0);
    }
}

void PacedSender::send(core::RconTransport& transport, const QString& command) {
    waitTurn();
    const bool goesOut = transport.connected();
    transport.SendCommand(command);
    if (goesOut)
        m_lastSentMs = m_clock.nowMs();
}

}  // namespace admin

#include "queued_commands.h"

#include "base/transport/rcon_transport.h"

namespace admin {

void QueuedCommands::post(base::RconTransport& transport, const QString& command,
                          std::function<void()> onSent) {
    post(transport, command, nullptr, std::move(onSent));
}

void QueuedCommands::post(base::RconTransport& transport, const QString& command,
                          std::shared_ptr<base::Unanswered> tally, std::function<void()> onSent) {
    if (!transport.connected()) {
        // The not-connected box.
        transport.SendCommand(command);
        return;
    }
    const std::weak_ptr<int> lifetime = m_lifetime;
    const std::weak_ptr<int> count = m_count;
    ++*m_count;
    transport.SendCommand(
        command,
        [lifetime, count, onSent = std::move(onSent)] {
            if (const std::shared_ptr<int> left = count.lock())
                --*left;
            if (!lifetime.expired() && onSent)
                onSent();
        },
        base::Lifetime(m_lifetime), std::move(tally));
}

void QueuedCommands::dropQueued() {
    m_lifetime = std::make_shared<int>(0);
    *m_count = 0;
}

}  // namespace admin

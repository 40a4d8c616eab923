/*
 * Hands a window's commands to the transport and counts those that have yet to go. Both forms of
 * post end in the one with the tally, which raises the count, and the callback given to the
 * transport lowers it again. That callback holds weak pointers alone, so it neither keeps this
 * object's state alive nor touches it once it is gone.
 */
#include "queued_commands.h"

#include "base/transport/rcon_transport.h"

namespace admin {

void QueuedCommands::post(base::RconTransport& transport, const QString& command,
                          std::function<void()> onSent) {
    post(transport, command, nullptr, std::move(onSent));
}

void QueuedCommands::post(base::RconTransport& transport, const QString& command,
                          std::shared_ptr<base::Unanswered> tally, std::function<void()> onSent) {
    const std::weak_ptr<int> lifetime = m_lifetime;
    const std::weak_ptr<int> count = m_count;
    // Counted before it is asked for: it may go at once.
    ++*m_count;
    const base::Ticket ticket = transport.SendCommand(
        transport.judged({.command = command,
                          .lifetime = base::Lifetime(m_lifetime),
                          .went =
                              [lifetime, count, onSent = std::move(onSent)] {
                                  if (const std::shared_ptr<int> left = count.lock())
                                      --*left;
                                  // onSent may reach into the window, so it is skipped once the
                                  // lifetime was replaced or destroyed.
                                  if (!lifetime.expired() && onSent)
                                      onSent();
                              },
                          .tally = std::move(tally)}));
    // Kept back, after the not-connected box: it never goes.
    if (ticket.refused())
        --*m_count;
}

void QueuedCommands::dropQueued() {
    // Letting go of the old pointer expires what earlier callbacks watch; later posts hang on the
    // new one.
    m_lifetime = std::make_shared<int>(0);
    *m_count = 0;
}

}  // namespace admin

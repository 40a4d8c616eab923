#pragma once
// A window's share of the command road: the commands it posts go through the transport's one
// queue, at the server's pace and in the order of everything the program asks, and those still
// queued are dropped when the window drops them or goes.

#include "base/transport/request.h"
#include "base/transport/request_budget.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace base {
class RconTransport;
}

namespace admin {

class QueuedCommands {
public:
    // The transport's own gap between two requests.
    static constexpr std::int64_t kSpacingMs = base::RequestBudget::kGapMs;

    QueuedCommands() = default;
    // Commands still queued are dropped.
    ~QueuedCommands() = default;
    QueuedCommands(const QueuedCommands&) = delete;
    QueuedCommands& operator=(const QueuedCommands&) = delete;

    // SendCommand, in its turn; onSent runs once the command has gone (at once, or later from the
    // queue); a dropped command never runs it.
    void post(base::RconTransport& transport, const QString& command,
              std::function<void()> onSent = {});
    // The same, counted in a run's tally when the server does not answer it.
    void post(base::RconTransport& transport, const QString& command,
              std::shared_ptr<base::Unanswered> tally, std::function<void()> onSent);
    bool queued() const { return *m_count > 0; }
    // Drops the commands still queued: none of them goes.
    void dropQueued();

private:
    // What the queued commands live by; replaced to drop them.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
    // Commands posted and not gone yet.
    std::shared_ptr<int> m_count = std::make_shared<int>(0);
};

}  // namespace admin

#pragma once
// How much the chat monitor may do on its own: the chat stream is not authenticated (a datagram
// from the server's address and port is taken as the server's), so a forged line must not draw
// more than one kick or ban of a player, nor a stream a flood of them. No widgets.

#include "admin/model/chat/chat_actions.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <deque>

namespace admin::chat {

class ActionBudget {
public:
    // One automatic kick or ban of a player in this long, and a few of them a minute overall.
    static constexpr std::int64_t kDropPerPlayerMs = 10 * 60 * 1000;
    static constexpr int kDropsPerMinute = 3;
    // Warnings (say lines): a few per player and some more overall a minute.
    static constexpr int kWarningsPerPlayerPerMinute = 3;
    static constexpr int kWarningsPerMinute = 10;

    enum class Verdict {
        Go,
        PlayerBound,  // the player had his share of this kind of action
        OverallBound  // the monitor had its share of the minute
    };
    // Whether action on player (the name as the status lists it, colour codes kept: ^1Bob and
    // Bob are two players) may go at nowMs; one that may is counted.
    Verdict take(Action action, const QString& player, std::int64_t nowMs);

private:
    struct Taken {
        std::int64_t atMs;
        QString player;
    };
    void forget(std::int64_t nowMs);

    // The last minute's warnings and drops, oldest first; at most their bounds each.
    std::deque<Taken> m_warnings;
    std::deque<Taken> m_drops;
    // The last drop of each player in the last kDropPerPlayerMs: at most as many as the overall
    // bound lets in that time.
    QHash<QString, std::int64_t> m_lastDrop;
};

// The console line for an action the budget held back: "Chat monitor: the kick of <name> for
// using <word> was held back (...)".
QString HeldBackLine(Action action, WordList list, const QString& name, const QString& word,
                     ActionBudget::Verdict verdict);

}  // namespace admin::chat

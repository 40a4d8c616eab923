#pragma once
// The program's side of the wire: every request to the server waits here for its turn, in the
// order it was asked for, from every window, step machine and timer. A request goes at once when
// nothing is ahead of it and the server's gap allows; otherwise when its turn comes.
//
// A request (see Request) holds the wire in one of three ways:
// - a command goes and is done;
// - an announced unit is its say line, two seconds, then its command: nothing else goes between,
//   so the next unit's say line follows this unit's command and the last click wins;
// - a query is read: from the moment it goes until its reply was read, settle milliseconds
//   later, nothing else goes, so every datagram in that time is its reply. A query that got no
//   reply is sent once more before it is given up.
// The servers answer every request they take, a cvar set with an empty print, and drop unseen
// what comes too soon after another request (from anyone). So every request holds the wire until
// a datagram comes back or the server's gap has passed; one without a datagram goes once more when
// a second send leaves the server as one would (RepeatsSafely), and is otherwise told to the
// transport as unanswered, which names it. The second try waits a refill period of the Quake-3
// limit after the first (RequestBudget): sent sooner into a bucket another sender filled, it
// would be dropped as well.

#include "base/transport/request.h"
#include "base/transport/request_budget.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Clock;
}

namespace base {

class CommandQueue {
public:
    // What the queue needs of the transport.
    struct Wire {
        // The channel is open: while it is closed nothing goes, and what is queued is dropped.
        std::function<bool()> open;
        // One datagram and its echo, at once; false when the socket did not take it. again: the
        // second try of a request that got no datagram, which the admin asked for once.
        std::function<bool(const QString& command, bool again)> send;
        // A query starts: ReplyBuffer emptied, so what it holds next is the query's reply.
        std::function<void()> clearReplies;
        // The server has stopped answering: a query without a reply is not asked again, and
        // tells nothing of a limit.
        std::function<bool()> silent = [] { return false; };
        // Reads what the socket holds now, each datagram through replyArrived: done before a
        // request is taken for unanswered and before its second try goes.
        std::function<void()> drain = [] {};
        // A command got no datagram back, also after its second try, or could not be tried
        // again; tally is its run's, when it was asked for in one.
        std::function<void(const QString& command, const std::shared_ptr<Unanswered>& tally)>
            unanswered = [](const QString&, const std::shared_ptr<Unanswered>&) {};
    };

    // How much later than a tick a hold may end and still be read at that tick: the time a
    // handler may take before its send goes.
    static constexpr std::int64_t kTickSlackMs = 50;

    CommandQueue(platform::Clock& clock, Wire wire);
    ~CommandQueue();
    CommandQueue(const CommandQueue&) = delete;
    CommandQueue& operator=(const CommandQueue&) = delete;

    // The request in its turn: at once when nothing is ahead of it and the gap allows. An
    // announced unit that is the same as the last one asked for, still under way (a double
    // click), adds nothing: its ticket reads at once as not sent.
    Ticket add(Request request);

    // Nothing queued and nothing holding the wire.
    bool idle() const { return m_entries.empty(); }
    std::size_t size() const { return m_entries.size(); }
    RequestBudget& budget() { return m_budget; }
    // Drops everything queued; queries end unread. For a new connection, or none.
    void reset();
    // The program ends without a farewell: what has not gone yet is dropped unsent, and the
    // request whose datagram went (not an announcement's say line) holds the wire on until its
    // answer has come or its time is over, with no second try, so what it answers is still
    // read. Nothing is taken from now on (see windingDown).
    void windDown();
    bool windingDown() const { return m_windingDown; }
    // Takes what is due: a tick that reads a query calls this first, so a reply due at the tick
    // is read before the tick looks.
    void pump();
    // A datagram from the server, cleaned: while a query holds the wire, it is that query's.
    void replyArrived(QByteArrayView cleaned);

private:
    friend class Ticket;
    struct Entry;
    using Afters = std::vector<std::function<void()>>;
    // Again: step once more; Drain: read the socket first, then step once more.
    enum class Outcome { Waiting, Again, Drain };

    // One step of the head of the queue: it leaves, holds the wire on, or goes.
    Outcome step(Afters& after);
    // The head holds the wire: it waits on, or leaves with its reply or without one; none when
    // its second try is due.
    std::optional<Outcome> endHold(Entry& head, std::int64_t now, Afters& after);
    // The head's datagram goes when the server's gap allows, and the head holds the wire.
    Outcome sendHead(Entry& head, std::int64_t now, Afters& after);
    // The head leaves the queue: its reply read, it went, or it was dropped.
    void finish(Afters& after);
    void dropAll(Afters& after);
    // Runs what a step left to run after it; false when one of them ended the queue.
    bool runAll(const Afters& after);
    // The wire's drain; false when what came ended the queue.
    bool drain();
    // The head, when it is the request of state and holds the wire.
    Entry* holding(const Ticket::State& state) const;
    // Until when the head holding the wire waits for its datagram.
    std::int64_t waitsUntil(const Entry& head) const;
    // Before the head is taken for unanswered, or its second try goes: the rest of the turn runs,
    // then the socket is read; none once both were done.
    std::optional<Outcome> lastLook(Entry& head, std::int64_t now);
    void arm(std::int64_t at);
    void disarm();
    // The say line of an announced unit and its tail, both at once; false, pushing nothing, when
    // the last entry is the tail of the same unit.
    bool pushUnit(const QString& sayLine, std::int64_t holdMs, std::unique_ptr<Entry> tail);
    // The step machine's tick reads the request of state.
    void tickRead(const Ticket::State& state);

    platform::Clock& m_clock;
    Wire m_wire;
    RequestBudget m_budget;
    std::deque<std::unique_ptr<Entry>> m_entries;
    std::uint64_t m_task = 0;
    std::int64_t m_taskAt = 0;
    bool m_stepping = false;
    bool m_windingDown = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace base

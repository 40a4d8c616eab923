#pragma once
// One request to the server, described once: what goes, what goes before it, how long the wire
// is held for its reply, how often it is tried and whose it is; and the ticket that tells what
// became of it. Every window, step machine and timer asks the server this one way.

#include "base/transport/refusal.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace base {

class CommandQueue;

// What a request read: the text of the datagrams that came for a query, as ReplyBuffer holds them
// (CR LF before each datagram, a datagram that continues a cut row joined to it), and whether
// any came.
struct CaptureReply {
    bool done = false;
    // It went out at least once (false: dropped unsent, the channel closed or its owner gone).
    bool sent = false;
    // How many times its datagram went: 2 when it was asked again for want of a reply.
    int sends = 0;
    // What a text may say of it: "also when it was asked again" only when it was.
    bool askedAgain() const { return sends > 1; }
    // The server answered it.
    bool replied = false;
    // The text of the datagrams that came: a query's reply, or what a command's answer said.
    QString text;
};

// The commands of one run (a batch, a set-up) that got no answer from the server, named together
// when the run ends: ended runs once the run has let its tally go and every request that carried
// it has left the queue.
struct Unanswered {
    Unanswered() = default;
    ~Unanswered() {
        if (ended)
            ended(*this);
    }
    Unanswered(const Unanswered&) = delete;
    Unanswered& operator=(const Unanswered&) = delete;

    // The run's commands, asked for, and those that got no answer.
    int asked = 0;
    QStringList commands;
    std::function<void(const Unanswered&)> ended;
};

// A request a window queued goes only while the window wants it: one asked for with a lifetime
// is dropped, unsent, when its lifetime has ended by its turn (the window closed, or dropped what
// it had queued).
using Lifetime = std::weak_ptr<const void>;

struct Request {
    // An announced unit's wait between its say line and its command.
    static constexpr std::int64_t kAnnouncementMs = 2000;
    // A query without a reply is asked this many times more.
    static constexpr int kResends = 1;
    // A window that waits for a reply reads it a second after it asked; a query read from when it
    // was asked still has this long for its reply after it went.
    static constexpr std::int64_t kReplyWaitMs = 1000;

    QString command{};
    // An announced unit: this say line, the wire held holdMs, then the command; nothing asked
    // later comes between them.
    QString sayLine{};
    std::int64_t holdMs = kAnnouncementMs;
    // A query whose reply is read: from the moment it goes until settleMs later nothing else goes,
    // so every datagram in that time is its reply. None: a command, done with its datagram or
    // the server's gap.
    std::optional<std::int64_t> settleMs{};
    // The reply is read settleMs after it was asked for, not after it went (a window's own timing
    // from the asking, as the two seconds between a warning and its kick), yet no sooner than a
    // whole reply wait (kReplyWaitMs, or settleMs when shorter) after it went.
    bool fromAsked = false;
    // Tries after the first when no datagram came back. None: a query kResends; a command once
    // more when a second send leaves the server as one would (RepeatsSafely), else never.
    std::optional<int> resends{};
    // The callbacks run only while the owner lives (none: whoever is left).
    std::optional<QPointer<const QObject>> owner{};
    std::optional<Lifetime> lifetime{};
    // Runs once the command went out, whether or not the server answers it.
    std::function<void()> went{};
    // Runs once the request has ended, with what it read: what shows a server's state follows
    // only a reply (replied), never a command the server may not have taken.
    std::function<void(const CaptureReply&)> done{};
    std::shared_ptr<Unanswered> tally{};
    // The program ends: what is queued is dropped, and this goes as soon as the server's gap
    // allows.
    bool last = false;
};

// What became of a request. Destroying a query's ticket (or releasing it) gives the query up: one
// given up before it went is never sent, one that holds the wire lets it go. A command goes
// whether or not its ticket is kept.
class Ticket {
public:
    // What a wait waits for: the request's end, or only its turn on the wire (its command went,
    // or the socket refused it).
    enum class Until { Ended, Went };

    Ticket() = default;
    ~Ticket();
    Ticket(Ticket&& other) noexcept;
    Ticket& operator=(Ticket&& other) noexcept;
    Ticket(const Ticket&) = delete;
    Ticket& operator=(const Ticket&) = delete;

    bool active() const { return m_state != nullptr; }
    // Why nothing was queued (the channel is closed, or a field would add a command); none when
    // it was.
    std::optional<Refusal> refused() const;
    // It has left the queue (answered, its time over, or dropped), or the transport went.
    bool ended() const;
    // What it read, once it has ended; none before, and none when the transport went first. Only
    // reads: what the queue has not yet taken stays there.
    const CaptureReply* reply() const;
    // The same after the queue has taken what is due now, so a reply due at this moment is read
    // whichever of the two was scheduled first.
    const CaptureReply* readDue() const;
    // The same, asked by the step machine's tick that reads it, which lets the queue take what is
    // due first: a reply that came is read now, and a hold that ends a moment after the tick
    // counts as ended (the query went a little after its own tick, as a handler takes time).
    const CaptureReply* readAtTick() const;
    // Its command went, or the socket refused it (a unit's: its command), or it has ended.
    bool went() const;
    // Waits, letting events run, until the request has ended (or went) or goesOn() turns false;
    // true when it did while goesOn() held. Only the named wait uses it (a unit's caller held
    // until its command went: SendCommandWithMessage); a window's action goes on in the request's
    // done instead (RequestChains).
    bool wait(const std::function<bool()>& goesOn = {}, Until until = Until::Ended) const;
    void release();

    // A ticket for what was kept back, read at once as not sent.
    static Ticket keptBack(Refusal why);

private:
    friend class CommandQueue;
    struct State;
    explicit Ticket(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    std::shared_ptr<State> m_state;
};

}  // namespace base

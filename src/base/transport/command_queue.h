#pragma once
// The program's side of the wire: every request to the server waits here for its turn, in the
// order it was asked for, from every window, step machine and timer. A request goes at once when
// nothing is ahead of it and the server's gap allows; otherwise when its turn comes.
//
// Three kinds of request hold the wire differently:
// - a command goes and is done;
// - an announced unit is its say line, two seconds, then its command: nothing else goes between,
//   so the next unit's say line follows this unit's command and the last click wins;
// - a capture is a query whose reply is read: from the moment it goes until its reply was read,
//   settle milliseconds later, nothing else goes, so every datagram in that time is its reply. A
//   query that got no reply is sent once more before it is given up.
// The servers answer every request they take, a cvar set with an empty print, and drop unseen
// what comes too soon after another request (from anyone). So every request holds the wire until
// a datagram comes back or the server's gap has passed; one without a datagram goes once more when
// a second send leaves the server as one would (RepeatsSafely), and is otherwise told to the
// transport as unanswered, which names it.

#include "base/transport/request_budget.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace platform {
class Clock;
}

namespace base {

// A callback that runs only while its owner lives (none: always).
struct Then {
    Then() = default;
    // A plain callback.
    template <typename F>
    requires std::is_invocable_v<F> Then(F&& run)
        : run(std::forward<F>(run)) {}  // NOLINT(google-explicit-constructor)
    Then(const QObject* owner, std::function<void()> run)
        : owner(owner), hasOwner(true), run(std::move(run)) {}
    // Runs only once the server has answered the command (a datagram came back for it), never
    // when it got no answer: what shows a server's state must not follow a command the server may
    // not have taken.
    // A null owner: it runs whoever is left.
    static Then OnAnswer(const QObject* owner, std::function<void()> run) {
        Then then = owner ? Then(owner, std::move(run)) : Then(std::move(run));
        then.onAnswer = true;
        return then;
    }

    bool live() const { return run && (!hasOwner || owner); }

    QPointer<const QObject> owner;
    bool hasOwner = false;
    bool onAnswer = false;
    std::function<void()> run;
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

// Requests a window queued go only while the window wants them: a request asked for with a
// lifetime is dropped, unsent, when its lifetime has ended by its turn (the window closed, or
// dropped what it had queued).
using Lifetime = std::weak_ptr<const void>;

// What a capture read: the text of the replies that came for it, as ReplyBuffer holds them (CR LF
// before each datagram, a datagram that continues a cut row joined to it), and whether any came.
struct CaptureReply {
    bool done = false;
    // The query went out at least once (false: dropped unsent, the channel closed).
    bool sent = false;
    bool replied = false;
    QString text;
};

class CommandQueue {
public:
    // What the queue needs of the transport.
    struct Wire {
        // The channel is open: while it is closed nothing goes, and what is queued is dropped.
        std::function<bool()> open;
        // One datagram and its echo, at once; false when the socket did not take it.
        std::function<bool(const QString& command)> send;
        // A capture starts: ReplyBuffer emptied, as the windows that query have always done.
        std::function<void()> clearReplies;
        // The server has stopped answering: a query without a reply is not asked again, and
        // tells nothing of a limit.
        std::function<bool()> silent = [] { return false; };
        // A command got no datagram back, also after its second try, or could not be tried
        // again; tally is its run's, when it was asked for in one.
        std::function<void(const QString& command, const std::shared_ptr<Unanswered>& tally)>
            unanswered = [](const QString&, const std::shared_ptr<Unanswered>&) {};
    };

    // The ticket of a capture; destroying it (or its owner) gives the capture up, and a capture
    // given up before it went is never sent.
    class Capture {
    public:
        Capture() = default;
        ~Capture();
        Capture(Capture&& other) noexcept;
        Capture& operator=(Capture&& other) noexcept;
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        bool active() const { return m_state != nullptr; }
        // The reply, once read; a tick may ask for it: the queue reads what is due first.
        const CaptureReply* reply() const;
        // The same, asked by the step machine's tick that reads it: a reply that came is read
        // now, and a hold that ends a moment after the tick counts as ended (the query went a
        // little after its own tick, as a handler takes time).
        const CaptureReply* readAtTick() const;
        void release();

    private:
        friend class CommandQueue;
        struct State;
        explicit Capture(std::shared_ptr<State> state) : m_state(std::move(state)) {}
        std::shared_ptr<State> m_state;
    };

    static constexpr int kResends = 1;
    // How much later than a tick a hold may end and still be read at that tick: the time a
    // handler may take before its send goes.
    static constexpr std::int64_t kTickSlackMs = 50;
    static constexpr std::int64_t kAnnouncementMs = 2000;

    CommandQueue(platform::Clock& clock, Wire wire);
    ~CommandQueue();
    CommandQueue(const CommandQueue&) = delete;
    CommandQueue& operator=(const CommandQueue&) = delete;

    // A command; sent runs once it has gone out.
    void command(const QString& command, Then sent = {}, std::optional<Lifetime> lifetime = {},
                 std::shared_ptr<Unanswered> tally = {});
    // An announced unit: the say line, the wire held holdMs, then the command. What it gives
    // becomes true when the unit has left the queue (its command went, or it was dropped). Null,
    // adding nothing, when the same unit is the last one asked for and has not ended yet (a double
    // click).
    std::shared_ptr<const bool> unit(const QString& sayLine, const QString& command, Then sent = {},
                                     std::int64_t holdMs = kAnnouncementMs);
    // A capture: command goes with ReplyBuffer emptied, its reply is read settleMs later. done
    // runs with the reply once it is read (also when it was dropped unsent).
    Capture capture(const QString& command, std::int64_t settleMs,
                    std::function<void(const CaptureReply&)> done = {}, int resends = kResends);
    // The same, read settleMs after it was asked for (not after it went, when it had to wait its
    // turn), and at least kReplyFloorMs after it went.
    Capture captureFromAsked(const QString& command, std::int64_t settleMs, int resends = kResends);
    static constexpr std::int64_t kReplyFloorMs = 300;
    // An announced unit whose command's reply is read, settleMs after it went; a command that
    // acts is never sent twice.
    Capture announcedCapture(const QString& sayLine, const QString& command, std::int64_t holdMs,
                             std::int64_t settleMs);

    // Nothing queued and nothing holding the wire.
    bool idle() const { return m_entries.empty(); }
    std::size_t size() const { return m_entries.size(); }
    RequestBudget& budget() { return m_budget; }
    // Drops everything queued; captures end unread. For a new connection, or none.
    void reset();
    // Takes what is due: a tick that reads a capture calls this first, so a reply due at the tick
    // is read before the tick looks.
    void pump();
    // A datagram from the server, cleaned: while a capture holds the wire, it is that capture's.
    void replyArrived(QByteArrayView cleaned);

private:
    struct Entry;
    using Afters = std::vector<std::function<void()>>;
    enum class Outcome { Waiting, Again };

    Outcome step(Afters& after);
    // The head leaves the queue: its reply read, it went, or it was dropped.
    void finish(bool sent, Afters& after);
    void dropAll(Afters& after);
    void arm(std::int64_t at);
    void disarm();
    void push(std::unique_ptr<Entry> entry);
    // The say line held holdMs and its tail, and the tail's end; null, pushing nothing, when the
    // last entry is the tail of the same unit.
    std::shared_ptr<const bool> pushUnit(const QString& sayLine, std::int64_t holdMs,
                                         std::unique_ptr<Entry> tail);
    std::unique_ptr<Entry> captureEntry(const QString& command, std::int64_t settleMs, int resends,
                                        Capture* ticket);
    // The step machine's tick reads the capture of state.
    void tickRead(const Capture::State& state);

    platform::Clock& m_clock;
    Wire m_wire;
    RequestBudget m_budget;
    std::deque<std::unique_ptr<Entry>> m_entries;
    std::uint64_t m_task = 0;
    std::int64_t m_taskAt = 0;
    bool m_stepping = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace base

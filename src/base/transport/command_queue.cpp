#include "command_queue.h"

#include "base/transport/console_buffer.h"
#include "base/transport/repeat_rule.h"
#include "platform/clock.h"

#include <algorithm>

namespace base {

struct Ticket::State {
    CommandQueue* queue = nullptr;
    platform::Clock* clock = nullptr;
    CaptureReply reply;
    std::optional<Refusal> refused;
    // A query: given up with its ticket.
    bool query = false;
    bool givenUp = false;
    // The queue went before the request ended.
    bool gone = false;
    // Its command's turn came.
    bool went = false;
    std::optional<QPointer<const QObject>> owner;
    std::function<void(const CaptureReply&)> done;

    bool ownerLives() const { return !owner || !owner->isNull(); }
};

struct CommandQueue::Entry {
    // Start: the datagram is due; Hold: the wire is held until holdUntil (an announcement's
    // wait, or a query's reply); Second: the second try is due.
    enum class Stage { Start, Hold, Second };

    QString command;
    bool query = false;
    std::optional<Lifetime> lifetime;
    std::function<void()> went;
    // A command: the wire stays held this long after it went (an announcement, before the
    // command that it announces).
    std::int64_t holdAfterMs = 0;
    // The tail of a unit: its say line and command.
    QString unitKey;
    // Every entry's but a unit's say line, which belongs to its tail.
    std::shared_ptr<Ticket::State> ticket;
    std::int64_t settleMs = 0;
    // Read no sooner than this (queries read a time from when they were asked).
    std::int64_t readAt = 0;
    int resendsLeft = 0;
    std::shared_ptr<Unanswered> tally;

    Stage stage = Stage::Start;
    std::int64_t holdUntil = 0;
    // A command waits no longer for its datagram than this (the server's gap after it went).
    std::int64_t answerBy = 0;
    std::int64_t sentAt = 0;
    // The datagrams that came since it first went.
    int replies = 0;
    // How far the last look for its datagram has come since its wait ended or its second try's
    // turn came (see lastLook).
    enum class Look { None, TurnOver, SocketRead };
    Look look = Look::None;
    ConsoleBuffer text;

    bool givenUp() const { return ticket && ticket->givenUp; }
};

// --- The ticket --------------------------------------------------------------------------------

Ticket::~Ticket() {
    release();
}

Ticket::Ticket(Ticket&& other) noexcept : m_state(std::move(other.m_state)) {}

Ticket& Ticket::operator=(Ticket&& other) noexcept {
    if (this != &other) {
        release();
        m_state = std::move(other.m_state);
    }
    return *this;
}

Ticket Ticket::keptBack(Refusal why) {
    auto state = std::make_shared<State>();
    state->refused = why;
    state->reply.done = true;
    return Ticket(std::move(state));
}

std::optional<Refusal> Ticket::refused() const {
    return m_state ? m_state->refused : std::nullopt;
}

bool Ticket::ended() const {
    return !m_state || m_state->reply.done || m_state->gone;
}

const CaptureReply* Ticket::reply() const {
    return m_state && m_state->reply.done ? &m_state->reply : nullptr;
}

const CaptureReply* Ticket::readDue() const {
    if (m_state && m_state->queue && !m_state->reply.done)
        m_state->queue->pump();
    return reply();
}

const CaptureReply* Ticket::readAtTick() const {
    if (m_state && m_state->queue && !m_state->reply.done)
        m_state->queue->tickRead(*m_state);
    return reply();
}

bool Ticket::went() const {
    return ended() || m_state->went;
}

bool Ticket::wait(const std::function<bool()>& goesOn, Until until) const {
    const std::shared_ptr<State> state = m_state;
    const auto wanted = [&goesOn] { return !goesOn || goesOn(); };
    const auto reached = [this, until] { return until == Until::Went ? went() : ended(); };
    if (state && state->clock && !reached())
        state->clock->waitUntil([&] { return !wanted() || reached(); });
    return reached() && wanted();
}

void Ticket::release() {
    const std::shared_ptr<State> state = std::move(m_state);
    m_state.reset();
    if (!state || !state->query || state->reply.done)
        return;
    state->givenUp = true;
    state->done = nullptr;
    // A query holding the wire lets it go now.
    if (state->queue)
        state->queue->pump();
}

// --- The queue ---------------------------------------------------------------------------------

CommandQueue::CommandQueue(platform::Clock& clock, Wire wire)
    : m_clock(clock), m_wire(std::move(wire)) {}

CommandQueue::~CommandQueue() {
    *m_alive = false;
    disarm();
    for (const std::unique_ptr<Entry>& entry : m_entries) {
        if (entry->ticket) {
            entry->ticket->queue = nullptr;
            entry->ticket->gone = true;
        }
    }
}

Ticket CommandQueue::add(Request request) {
    if (m_windingDown)
        return Ticket::keptBack(Refusal::NotSent);
    auto state = std::make_shared<Ticket::State>();
    state->queue = this;
    state->clock = &m_clock;
    state->query = request.settleMs.has_value();
    state->owner = std::move(request.owner);
    state->done = std::move(request.done);
    Ticket ticket(state);

    auto entry = std::make_unique<Entry>();
    entry->command = request.command;
    entry->query = state->query;
    entry->lifetime = std::move(request.lifetime);
    entry->went = std::move(request.went);
    entry->ticket = state;
    if (entry->query) {
        const std::int64_t settle = *request.settleMs;
        entry->settleMs = request.fromAsked ? std::min(settle, Request::kReplyWaitMs) : settle;
        entry->readAt = request.fromAsked ? m_clock.nowMs() + settle : 0;
        entry->resendsLeft = request.resends.value_or(Request::kResends);
    } else {
        entry->resendsLeft =
            request.resends.value_or(RepeatsSafely(request.command) ? Request::kResends : 0);
    }
    if (request.tally)
        ++request.tally->asked;
    entry->tally = std::move(request.tally);

    if (request.last) {
        // What is queued gives way; the server's gap still holds.
        Afters dropped;
        dropAll(dropped);
        if (!runAll(dropped))
            return ticket;
    }
    if (!request.sayLine.isEmpty()) {
        if (!pushUnit(request.sayLine, request.holdMs, std::move(entry))) {
            // The same unit is still under way: this one reads as not sent.
            state->queue = nullptr;
            state->reply.done = true;
            state->done = nullptr;
        }
        return ticket;
    }
    m_entries.push_back(std::move(entry));
    pump();
    return ticket;
}

bool CommandQueue::pushUnit(const QString& sayLine, std::int64_t holdMs,
                            std::unique_ptr<Entry> tail) {
    tail->unitKey = sayLine + u'\n' + tail->command;
    if (!m_entries.empty() && m_entries.back()->unitKey == tail->unitKey)
        return false;
    auto say = std::make_unique<Entry>();
    say->command = sayLine;
    say->holdAfterMs = holdMs;
    say->resendsLeft = RepeatsSafely(sayLine) ? Request::kResends : 0;
    // Both at once: nothing asked later can come between the say line and its command.
    m_entries.push_back(std::move(say));
    m_entries.push_back(std::move(tail));
    pump();
    return true;
}

bool CommandQueue::runAll(const Afters& after) {
    const std::shared_ptr<bool> alive = m_alive;
    for (const std::function<void()>& run : after) {
        run();
        if (!*alive)
            return false;
    }
    return true;
}

void CommandQueue::reset() {
    Afters after;
    dropAll(after);
    m_budget.reset();
    runAll(after);
}

void CommandQueue::windDown() {
    m_windingDown = true;
    std::unique_ptr<Entry> went;
    if (!m_entries.empty() && m_entries.front()->stage == Entry::Stage::Hold &&
        m_entries.front()->ticket) {
        went = std::move(m_entries.front());
        m_entries.pop_front();
    }
    Afters after;
    dropAll(after);
    if (went)
        m_entries.push_front(std::move(went));
    if (!runAll(after))
        return;
    // Armed again for the hold of what went.
    pump();
}

void CommandQueue::pump() {
    // A step's own sends do not pump, so this is only ever re-entered from a callback, which
    // runs outside the step.
    if (m_stepping)
        return;
    for (;;) {
        Afters after;
        m_stepping = true;
        const Outcome outcome = step(after);
        m_stepping = false;
        if (!runAll(after) || outcome == Outcome::Waiting)
            return;
        if (outcome == Outcome::Drain && !drain())
            return;
    }
}

bool CommandQueue::drain() {
    // Outside a step: what the socket held comes in through replyArrived, which may pump.
    const std::shared_ptr<bool> alive = m_alive;
    m_wire.drain();
    return *alive;
}

CommandQueue::Outcome CommandQueue::step(Afters& after) {
    if (m_entries.empty()) {
        disarm();
        return Outcome::Waiting;
    }
    if (!m_wire.open()) {
        dropAll(after);
        return Outcome::Waiting;
    }
    Entry& head = *m_entries.front();
    const std::int64_t now = m_clock.nowMs();
    if (head.stage == Entry::Stage::Start &&
        (head.givenUp() || (head.lifetime && head.lifetime->expired()))) {
        finish(after);
        return Outcome::Again;
    }
    if (head.stage == Entry::Stage::Hold) {
        if (const std::optional<Outcome> held = endHold(head, now, after))
            return *held;
    }
    return sendHead(head, now, after);
}

std::optional<CommandQueue::Outcome> CommandQueue::endHold(Entry& head, std::int64_t now,
                                                           Afters& after) {
    const bool givenUp = head.givenUp();
    const bool answered = head.replies > 0;
    const std::int64_t until = waitsUntil(head);
    if (now < until && !givenUp) {
        arm(until);
        return Outcome::Waiting;
    }
    if (answered || givenUp) {
        finish(after);
        return Outcome::Again;
    }
    if (const std::optional<Outcome> looking = lastLook(head, now))
        return *looking;
    // No reply: the server drops requests, so from now on they keep within the limit such a
    // server keeps; the request is asked once more when that is safe, a refill period after it
    // went. A server known to be silent tells nothing by it.
    const bool silent = m_wire.silent();
    if (!silent)
        m_budget.dropped(head.sentAt);
    if (head.resendsLeft == 0 || silent || m_windingDown) {
        if (!head.query)
            m_wire.unanswered(head.command, head.tally);
        finish(after);
        return Outcome::Again;
    }
    --head.resendsLeft;
    head.stage = Entry::Stage::Second;
    head.look = Entry::Look::None;
    return std::nullopt;
}

CommandQueue::Outcome CommandQueue::sendHead(Entry& head, std::int64_t now, Afters& after) {
    const bool first = head.stage == Entry::Stage::Start;
    if (!first && head.replies > 0) {
        // The reply came late, while the second try waited for its turn.
        finish(after);
        return Outcome::Again;
    }
    const std::int64_t at = m_budget.earliest(now);
    if (at > now) {
        arm(at);
        return Outcome::Waiting;
    }
    if (!first) {
        if (const std::optional<Outcome> looking = lastLook(head, now))
            return *looking;
    }
    if (head.query && first)
        m_wire.clearReplies();
    // The server's gap counts from when the datagram was handed over; the hold from when the
    // send has returned, which a busy machine makes a moment later.
    m_budget.sent(now);
    const bool went = m_wire.send(head.command, !first);
    const std::int64_t gone = m_clock.nowMs();
    // What waited for its turn follows: its turn has come, whether or not the socket took it.
    if (first && head.ticket)
        head.ticket->went = true;
    if (first && head.went && head.ticket->ownerLives())
        after.push_back([run = std::move(head.went), state = head.ticket] {
            if (state->ownerLives())
                run();
        });
    if (!went) {
        // Told once by the transport; nothing reached the server to wait for.
        finish(after);
        return Outcome::Again;
    }
    if (head.ticket) {
        head.ticket->reply.sent = true;
        ++head.ticket->reply.sends;
    }
    head.sentAt = gone;
    const std::int64_t hold = head.query ? head.settleMs : head.holdAfterMs;
    head.stage = Entry::Stage::Hold;
    head.look = Entry::Look::None;
    head.holdUntil = std::max(gone + hold, head.readAt);
    head.answerBy = gone + RequestBudget::kGapMs;
    return Outcome::Again;
}

CommandQueue::Entry* CommandQueue::holding(const Ticket::State& state) const {
    if (m_entries.empty())
        return nullptr;
    Entry& head = *m_entries.front();
    return head.ticket.get() == &state && head.stage == Entry::Stage::Hold ? &head : nullptr;
}

void CommandQueue::tickRead(const Ticket::State& state) {
    // A reply due at the tick may wait in the socket while the tick runs first.
    if (const Entry* held = holding(state); held && held->replies == 0 && !drain())
        return;
    Entry* held = holding(state);
    if (!held)
        return;
    Entry& head = *held;
    const std::int64_t now = m_clock.nowMs();
    if (head.replies > 0 || head.holdUntil - now <= kTickSlackMs)
        head.holdUntil = std::min(head.holdUntil, now);
    // The tick is the window's own look: what it has not found now is not there.
    if (head.replies == 0 && now >= waitsUntil(head))
        head.look = Entry::Look::SocketRead;
    pump();
}

std::int64_t CommandQueue::waitsUntil(const Entry& head) const {
    // A request is done with its datagram once its own hold (an announcement's wait, a query's
    // read) is over, and waits for one until the server's gap has passed since it went: a slow
    // link's reply comes after a read's 300 ms, and is no drop. A server known to be silent
    // sends none.
    const bool awaits = head.replies == 0 && !(head.query && m_wire.silent());
    return awaits ? std::max(head.holdUntil, head.answerBy) : head.holdUntil;
}

std::optional<CommandQueue::Outcome> CommandQueue::lastLook(Entry& head, std::int64_t now) {
    switch (head.look) {
        case Entry::Look::None:
            // First the rest of this turn: a datagram due at the same moment comes in it.
            head.look = Entry::Look::TurnOver;
            arm(now);
            return Outcome::Waiting;
        case Entry::Look::TurnOver:
            // Then the socket: a program stalled past the wait finds its timer due before the
            // datagram the socket has held meanwhile.
            head.look = Entry::Look::SocketRead;
            return Outcome::Drain;
        case Entry::Look::SocketRead:
            break;
    }
    return std::nullopt;
}

void CommandQueue::finish(Afters& after) {
    const std::unique_ptr<Entry> entry = std::move(m_entries.front());
    m_entries.pop_front();
    // A unit's say line belongs to its tail.
    const std::shared_ptr<Ticket::State> state = entry->ticket;
    if (!state)
        return;
    CaptureReply& reply = state->reply;
    reply.done = true;
    reply.replied = entry->replies > 0;
    reply.text = entry->text.text();
    state->queue = nullptr;
    if (state->done && !state->givenUp && state->ownerLives())
        after.push_back([state] {
            if (state->done && state->ownerLives())
                state->done(state->reply);
        });
}

void CommandQueue::dropAll(Afters& after) {
    disarm();
    while (!m_entries.empty())
        finish(after);
}

void CommandQueue::replyArrived(QByteArrayView cleaned) {
    if (m_entries.empty())
        return;
    Entry& head = *m_entries.front();
    if (head.stage == Entry::Stage::Start)
        return;
    const bool first = ++head.replies == 1;
    // A command keeps its answer too: a datagram back says only that it arrived, and its text
    // says whether it was taken.
    head.text.appendReplyAnsi(cleaned);
    const bool late = head.stage == Entry::Stage::Second;
    if (first) {
        if (late)
            m_budget.answeredLate();
        else
            m_budget.answered();
    }
    // It came while its second try waited: that need not go, nor wait for its turn.
    if (late) {
        pump();
        return;
    }
    // The wait for a datagram is over: its own hold alone is left.
    if (m_clock.nowMs() < head.holdUntil) {
        if (first)
            arm(head.holdUntil);
        return;
    }
    // A command's datagram ends its wait at once (its announcement's hold aside); a query's, once
    // its read is due, after the datagrams that came with it: a reply of several comes together.
    if (head.query)
        arm(m_clock.nowMs());
    else
        pump();
}

void CommandQueue::arm(std::int64_t at) {
    if (m_task != 0 && m_taskAt == at)
        return;
    disarm();
    m_taskAt = at;
    m_task = m_clock.schedule(at - m_clock.nowMs(), [this] {
        m_task = 0;
        pump();
    });
}

void CommandQueue::disarm() {
    if (m_task != 0)
        m_clock.cancel(m_task);
    m_task = 0;
}

}  // namespace base

#include "command_queue.h"

#include "base/transport/console_buffer.h"
#include "base/transport/repeat_rule.h"
#include "platform/clock.h"

#include <algorithm>

namespace base {

struct CommandQueue::Capture::State {
    CommandQueue* queue = nullptr;
    CaptureReply reply;
    bool givenUp = false;
    std::function<void(const CaptureReply&)> done;
};

struct CommandQueue::Entry {
    enum class Kind { Command, Capture };
    // Start: the datagram is due; Hold: the wire is held until holdUntil (an announcement's
    // wait, or a capture's reply); Second: the capture's second try is due.
    enum class Stage { Start, Hold, Second };

    Kind kind = Kind::Command;
    QString command;
    Then sent;
    std::optional<Lifetime> lifetime;
    // A command: the wire stays held this long after it went (an announcement, before the
    // command that it announces).
    std::int64_t holdAfterMs = 0;
    // The tail of a unit: its say line and command, and whether the unit has ended.
    QString unitKey;
    std::shared_ptr<bool> ended;
    std::shared_ptr<Capture::State> capture;
    std::int64_t settleMs = 0;
    // Read no sooner than this (captures asked for a time from when they were asked).
    std::int64_t readAt = 0;
    int resendsLeft = kResends;
    std::shared_ptr<Unanswered> tally;

    Stage stage = Stage::Start;
    std::int64_t holdUntil = 0;
    // A command waits no longer for its datagram than this (the server's gap after it went).
    std::int64_t answerBy = 0;
    std::int64_t sentAt = 0;
    // The datagrams that came since it first went.
    int replies = 0;
    ConsoleBuffer text;
};

// --- The capture's ticket ----------------------------------------------------------------------

CommandQueue::Capture::~Capture() {
    release();
}

CommandQueue::Capture::Capture(Capture&& other) noexcept : m_state(std::move(other.m_state)) {}

CommandQueue::Capture& CommandQueue::Capture::operator=(Capture&& other) noexcept {
    if (this != &other) {
        release();
        m_state = std::move(other.m_state);
    }
    return *this;
}

const CaptureReply* CommandQueue::Capture::reply() const {
    if (!m_state)
        return nullptr;
    if (m_state->queue && !m_state->reply.done)
        m_state->queue->pump();
    return m_state->reply.done ? &m_state->reply : nullptr;
}

const CaptureReply* CommandQueue::Capture::readAtTick() const {
    if (m_state && m_state->queue && !m_state->reply.done)
        m_state->queue->tickRead(*m_state);
    return reply();
}

void CommandQueue::Capture::release() {
    const std::shared_ptr<State> state = std::move(m_state);
    m_state.reset();
    if (!state || state->reply.done)
        return;
    state->givenUp = true;
    state->done = nullptr;
    // A capture holding the wire lets it go now.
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
        if (entry->capture)
            entry->capture->queue = nullptr;
        if (entry->ended)
            *entry->ended = true;
    }
}

void CommandQueue::push(std::unique_ptr<Entry> entry) {
    m_entries.push_back(std::move(entry));
    pump();
}

void CommandQueue::command(const QString& command, Then sent, std::optional<Lifetime> lifetime,
                           std::shared_ptr<Unanswered> tally) {
    auto entry = std::make_unique<Entry>();
    entry->command = command;
    entry->sent = std::move(sent);
    entry->lifetime = std::move(lifetime);
    entry->resendsLeft = RepeatsSafely(command) ? kResends : 0;
    if (tally)
        ++tally->asked;
    entry->tally = std::move(tally);
    push(std::move(entry));
}

std::shared_ptr<const bool> CommandQueue::pushUnit(const QString& sayLine, std::int64_t holdMs,
                                                   std::unique_ptr<Entry> tail) {
    tail->unitKey = sayLine + u'\n' + tail->command;
    if (!m_entries.empty() && m_entries.back()->unitKey == tail->unitKey)
        return nullptr;
    tail->ended = std::make_shared<bool>(false);
    std::shared_ptr<const bool> ended = tail->ended;
    auto say = std::make_unique<Entry>();
    say->command = sayLine;
    say->holdAfterMs = holdMs;
    say->resendsLeft = RepeatsSafely(sayLine) ? kResends : 0;
    // Both at once: nothing asked later can come between the say line and its command.
    m_entries.push_back(std::move(say));
    m_entries.push_back(std::move(tail));
    pump();
    return ended;
}

std::shared_ptr<const bool> CommandQueue::unit(const QString& sayLine, const QString& command,
                                               Then sent, std::int64_t holdMs) {
    auto tail = std::make_unique<Entry>();
    tail->command = command;
    tail->sent = std::move(sent);
    tail->resendsLeft = RepeatsSafely(command) ? kResends : 0;
    return pushUnit(sayLine, holdMs, std::move(tail));
}

std::unique_ptr<CommandQueue::Entry> CommandQueue::captureEntry(const QString& command,
                                                                std::int64_t settleMs, int resends,
                                                                Capture* ticket) {
    auto state = std::make_shared<Capture::State>();
    state->queue = this;
    auto entry = std::make_unique<Entry>();
    entry->kind = Entry::Kind::Capture;
    entry->command = command;
    entry->settleMs = settleMs;
    entry->resendsLeft = resends;
    entry->capture = state;
    *ticket = Capture(state);
    return entry;
}

CommandQueue::Capture CommandQueue::capture(const QString& command, std::int64_t settleMs,
                                            std::function<void(const CaptureReply&)> done,
                                            int resends) {
    Capture ticket;
    std::unique_ptr<Entry> entry = captureEntry(command, settleMs, resends, &ticket);
    entry->capture->done = std::move(done);
    push(std::move(entry));
    return ticket;
}

CommandQueue::Capture CommandQueue::captureFromAsked(const QString& command, std::int64_t settleMs,
                                                     int resends) {
    Capture ticket;
    std::unique_ptr<Entry> entry = captureEntry(command, settleMs, resends, &ticket);
    entry->readAt = m_clock.nowMs() + settleMs;
    entry->settleMs = kReplyFloorMs;
    push(std::move(entry));
    return ticket;
}

CommandQueue::Capture CommandQueue::announcedCapture(const QString& sayLine, const QString& command,
                                                     std::int64_t holdMs, std::int64_t settleMs) {
    Capture ticket;
    std::unique_ptr<Entry> entry = captureEntry(command, settleMs, 0, &ticket);
    std::shared_ptr<Capture::State> state = entry->capture;
    if (!pushUnit(sayLine, holdMs, std::move(entry))) {
        // The same unit is still under way: this one is read as not sent.
        state->queue = nullptr;
        state->reply.done = true;
    }
    return ticket;
}

void CommandQueue::reset() {
    Afters after;
    dropAll(after);
    m_budget.reset();
    const std::shared_ptr<bool> alive = m_alive;
    for (const std::function<void()>& run : after) {
        run();
        if (!*alive)
            return;
    }
}

void CommandQueue::pump() {
    // A step's own sends do not pump, so this is only ever re-entered from a callback, which
    // runs outside the step.
    if (m_stepping)
        return;
    const std::shared_ptr<bool> alive = m_alive;
    for (;;) {
        Afters after;
        m_stepping = true;
        const Outcome outcome = step(after);
        m_stepping = false;
        for (const std::function<void()>& run : after) {
            run();
            if (!*alive)
                return;
        }
        if (outcome == Outcome::Waiting)
            break;
    }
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
        ((head.capture && head.capture->givenUp) || (head.lifetime && head.lifetime->expired()))) {
        finish(false, after);
        return Outcome::Again;
    }
    if (head.stage == Entry::Stage::Hold) {
        const bool givenUp = head.capture && head.capture->givenUp;
        const bool answered = head.replies > 0;
        // A command is done with its datagram once its own hold (an announcement's wait) is
        // over, and waits for one no longer than the server's gap.
        const std::int64_t until = head.kind == Entry::Kind::Capture || answered
                                       ? head.holdUntil
                                       : std::max(head.holdUntil, head.answerBy);
        if (now < until && !givenUp) {
            arm(until);
            return Outcome::Waiting;
        }
        if (answered || givenUp) {
            finish(true, after);
            return Outcome::Again;
        }
        // No reply: the server drops requests, so from now on they keep within the limit such a
        // server keeps; the request is asked once more when that is safe. A server known to be
        // silent tells nothing by it.
        const bool silent = m_wire.silent();
        if (!silent)
            m_budget.dropped(head.sentAt);
        if (head.resendsLeft == 0 || silent) {
            if (head.kind == Entry::Kind::Command)
                m_wire.unanswered(head.command, head.tally);
            finish(true, after);
            return Outcome::Again;
        }
        --head.resendsLeft;
        head.stage = Entry::Stage::Second;
    }

    const std::int64_t at = m_budget.earliest(now);
    if (at > now) {
        arm(at);
        return Outcome::Waiting;
    }
    if (head.stage == Entry::Stage::Second && head.replies > 0) {
        // The reply came late, while the second try waited for its turn.
        finish(true, after);
        return Outcome::Again;
    }
    const bool first = head.stage == Entry::Stage::Start;
    if (head.kind == Entry::Kind::Capture && first) {
        m_wire.clearReplies();
        head.capture->reply.sent = true;
    }
    // The server's gap counts from when the datagram was handed over; the hold from when the
    // send has returned, which a busy machine makes a moment later.
    m_budget.sent(now);
    const bool went = m_wire.send(head.command);
    const std::int64_t gone = m_clock.nowMs();
    // What waited for its turn follows: its turn has come, whether or not the socket took it.
    // The caller of a unit is held until its command went, not for its answer.
    if (first && head.ended)
        *head.ended = true;
    if (first && head.kind == Entry::Kind::Command && !head.sent.onAnswer && head.sent.live())
        after.push_back([then = std::move(head.sent)] {
            if (then.live())
                then.run();
        });
    if (!went) {
        // Told once by the transport; nothing reached the server to wait for.
        finish(false, after);
        return Outcome::Again;
    }
    head.sentAt = gone;
    const std::int64_t hold = head.kind == Entry::Kind::Capture ? head.settleMs : head.holdAfterMs;
    head.stage = Entry::Stage::Hold;
    head.holdUntil = std::max(gone + hold, head.readAt);
    head.answerBy = gone + RequestBudget::kGapMs;
    return Outcome::Again;
}

void CommandQueue::tickRead(const Capture::State& state) {
    if (m_entries.empty())
        return;
    Entry& head = *m_entries.front();
    if (head.capture.get() != &state || head.stage != Entry::Stage::Hold)
        return;
    const std::int64_t now = m_clock.nowMs();
    if (head.replies > 0 || head.holdUntil - now <= kTickSlackMs)
        head.holdUntil = std::min(head.holdUntil, now);
    pump();
}

void CommandQueue::finish(bool sent, Afters& after) {
    std::unique_ptr<Entry> entry = std::move(m_entries.front());
    m_entries.pop_front();
    if (entry->ended)
        *entry->ended = true;
    if (entry->kind != Entry::Kind::Capture) {
        if (sent && entry->sent.onAnswer && entry->replies > 0 && entry->sent.live())
            after.push_back([then = std::move(entry->sent)] {
                if (then.live())
                    then.run();
            });
        return;
    }
    const std::shared_ptr<Capture::State> state = entry->capture;
    CaptureReply& reply = state->reply;
    reply.done = true;
    reply.replied = entry->replies > 0;
    reply.text = entry->text.text();
    state->queue = nullptr;
    if (state->done && !state->givenUp)
        after.push_back([state] {
            if (state->done)
                state->done(state->reply);
        });
}

void CommandQueue::dropAll(Afters& after) {
    disarm();
    while (!m_entries.empty())
        finish(false, after);
}

void CommandQueue::replyArrived(QByteArrayView cleaned) {
    if (m_entries.empty())
        return;
    Entry& head = *m_entries.front();
    if (head.stage == Entry::Stage::Start)
        return;
    ++head.replies;
    if (head.kind == Entry::Kind::Capture) {
        head.text.appendReplyAnsi(cleaned);
        return;
    }
    // A command's datagram ends its wait at once (its announcement's hold aside).
    if (head.stage == Entry::Stage::Hold && m_clock.nowMs() >= head.holdUntil)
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

#include "command_queue.h"

#include "base/transport/console_buffer.h"
#include "platform/clock.h"

namespace core {

struct CommandQueue::Capture::State {
    CommandQueue* queue = nullptr;
    CaptureReply reply;
    bool givenUp = false;
    std::function<void(const CaptureReply&)> done;
};

struct CommandQueue::Entry {
    enum class Kind { Command, Unit, Capture };
    // Start: the first datagram is due; Hold: the wire is held until holdUntil; Second: the
    // unit's command, or the capture's second try, is due.
    enum class Stage { Start, Hold, Second };

    Kind kind = Kind::Command;
    QString command;
    QString sayLine;
    Then sent;
    std::optional<Lifetime> lifetime;
    // Units: true once the unit has left the queue.
    std::shared_ptr<bool> ended;
    std::shared_ptr<Capture::State> capture;
    std::int64_t settleMs = 0;
    int resendsLeft = kResends;

    Stage stage = Stage::Start;
    std::int64_t holdUntil = 0;
    std::int64_t sentAt = 0;
    // Captures: the replies that came since it first went.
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

void CommandQueue::command(const QString& command, Then sent, std::optional<Lifetime> lifetime) {
    auto entry = std::make_unique<Entry>();
    entry->command = command;
    entry->sent = std::move(sent);
    entry->lifetime = std::move(lifetime);
    push(std::move(entry));
}

std::shared_ptr<const bool> CommandQueue::unit(const QString& sayLine, const QString& command,
                                               Then sent) {
    if (!m_entries.empty()) {
        const Entry& last = *m_entries.back();
        if (last.kind == Entry::Kind::Unit && last.sayLine == sayLine && last.command == command)
            return nullptr;
    }
    auto entry = std::make_unique<Entry>();
    entry->kind = Entry::Kind::Unit;
    entry->sayLine = sayLine;
    entry->command = command;
    entry->sent = std::move(sent);
    entry->ended = std::make_shared<bool>(false);
    std::shared_ptr<const bool> ended = entry->ended;
    push(std::move(entry));
    return ended;
}

CommandQueue::Capture CommandQueue::capture(const QString& command, std::int64_t settleMs,
                                            std::function<void(const CaptureReply&)> done,
                                            int resends) {
    auto state = std::make_shared<Capture::State>();
    state->queue = this;
    state->done = std::move(done);
    auto entry = std::make_unique<Entry>();
    entry->kind = Entry::Kind::Capture;
    entry->command = command;
    entry->settleMs = settleMs;
    entry->resendsLeft = resends;
    entry->capture = state;
    Capture ticket(state);
    push(std::move(entry));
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
    if ((head.capture && head.capture->givenUp) || (head.lifetime && head.lifetime->expired())) {
        finish(false, after);
        return Outcome::Again;
    }
    if (head.stage == Entry::Stage::Hold) {
        if (now < head.holdUntil) {
            arm(head.holdUntil);
            return Outcome::Waiting;
        }
        if (head.kind == Entry::Kind::Capture) {
            if (head.replies > 0) {
                finish(true, after);
                return Outcome::Again;
            }
            // No reply: the server drops requests, so from now on they keep within the limit such
            // a server keeps; the query is asked once more. A server known to be silent tells
            // nothing by it.
            const bool silent = m_wire.silent();
            if (!silent)
                m_budget.dropped(head.sentAt);
            if (head.resendsLeft == 0 || silent) {
                finish(true, after);
                return Outcome::Again;
            }
            --head.resendsLeft;
        }
        head.stage = Entry::Stage::Second;
    }

    const std::int64_t at = m_budget.earliest(now);
    if (at > now) {
        arm(at);
        return Outcome::Waiting;
    }
    const auto sendNow = [&](const QString& text) {
        m_wire.send(text);
        m_budget.sent(now);
        head.sentAt = now;
    };
    switch (head.kind) {
        case Entry::Kind::Command:
            sendNow(head.command);
            finish(true, after);
            return Outcome::Again;
        case Entry::Kind::Unit:
            if (head.stage == Entry::Stage::Start) {
                sendNow(head.sayLine);
                head.stage = Entry::Stage::Hold;
                head.holdUntil = now + kAnnouncementMs;
                return Outcome::Again;
            }
            sendNow(head.command);
            finish(true, after);
            return Outcome::Again;
        case Entry::Kind::Capture:
            if (head.stage == Entry::Stage::Start) {
                m_wire.clearReplies();
                head.capture->reply.sent = true;
            } else if (head.replies > 0) {
                // The reply came late, while the second try waited for its turn.
                finish(true, after);
                return Outcome::Again;
            }
            sendNow(head.command);
            head.stage = Entry::Stage::Hold;
            head.holdUntil = now + head.settleMs;
            return Outcome::Again;
    }
    return Outcome::Waiting;
}

void CommandQueue::finish(bool sent, Afters& after) {
    std::unique_ptr<Entry> entry = std::move(m_entries.front());
    m_entries.pop_front();
    if (entry->ended)
        *entry->ended = true;
    if (entry->kind != Entry::Kind::Capture) {
        if (sent && entry->sent.live())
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
    if (head.kind != Entry::Kind::Capture || head.stage == Entry::Stage::Start)
        return;
    ++head.replies;
    head.text.appendReplyAnsi(cleaned);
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

}  // namespace core

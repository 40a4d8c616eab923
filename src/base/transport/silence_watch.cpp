#include "silence_watch.h"

#include "platform/clock.h"

namespace base {

SilenceWatch::SilenceWatch(platform::Clock& clock, std::function<void(bool silent)> changed,
                           std::function<void()> drain)
    : m_clock(clock), m_changed(std::move(changed)), m_drain(std::move(drain)) {}

SilenceWatch::~SilenceWatch() {
    m_clock.cancel(m_task);
}

void SilenceWatch::requestSent() {
    if (m_silent)
        return;
    ++m_unanswered;
    // Counted from the first send that is still without an answer.
    if (m_unanswered == 1)
        arm(kSilenceMs);
    else if (m_due && m_unanswered == 2)
        arm(kConfirmMs);
}

void SilenceWatch::datagramReceived() {
    m_unanswered = 0;
    m_due = false;
    arm(0);
    if (!m_silent)
        return;
    m_silent = false;
    if (m_changed)
        m_changed(false);
}

void SilenceWatch::reset() {
    m_unanswered = 0;
    m_due = false;
    m_silent = false;
    arm(0);
}

void SilenceWatch::arm(std::int64_t ms) {
    if (m_task != 0)
        m_clock.cancel(m_task);
    m_task = ms > 0 ? m_clock.schedule(ms, [this] { expire(); }) : 0;
}

void SilenceWatch::expire() {
    m_task = 0;
    if (m_drain) {
        m_drain();
        // A datagram the socket held: no silence (its arrival armed nothing).
        if (m_unanswered == 0)
            return;
    }
    if (m_unanswered < 2) {
        // One send lost: the next one tells.
        m_due = true;
        return;
    }
    m_unanswered = 0;
    m_due = false;
    m_silent = true;
    if (m_changed)
        m_changed(true);
}

}  // namespace base

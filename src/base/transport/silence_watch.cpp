#include "silence_watch.h"

#include "platform/clock.h"

namespace base {

SilenceWatch::SilenceWatch(platform::Clock& clock, std::function<void(bool silent)> changed)
    : m_clock(clock), m_changed(std::move(changed)) {}

SilenceWatch::~SilenceWatch() {
    m_clock.cancel(m_task);
}

void SilenceWatch::requestSent() {
    // Counted from the first request that is still without an answer.
    if (m_awaiting || m_silent)
        return;
    m_awaiting = true;
    m_task = m_clock.schedule(kSilenceMs, [this] { expire(); });
}

void SilenceWatch::datagramReceived() {
    m_awaiting = false;
    if (m_task != 0)
        m_clock.cancel(m_task);
    m_task = 0;
    if (!m_silent)
        return;
    m_silent = false;
    if (m_changed)
        m_changed(false);
}

void SilenceWatch::reset() {
    m_awaiting = false;
    m_silent = false;
    m_clock.cancel(m_task);
    m_task = 0;
}

void SilenceWatch::expire() {
    m_task = 0;
    m_awaiting = false;
    m_silent = true;
    if (m_changed)
        m_changed(true);
}

}  // namespace base

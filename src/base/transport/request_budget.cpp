#include "request_budget.h"

#include <algorithm>
#include <utility>

namespace base {

void RequestBudget::leak(std::int64_t now) {
    Shown& shown = m_shown;
    if (now <= shown.leakFrom)
        return;
    const std::int64_t periods = (now - shown.leakFrom) / kPeriodMs;
    if (periods >= shown.level) {
        shown.level = 0;
        shown.leakFrom = now;
        return;
    }
    shown.level -= static_cast<int>(periods);
    shown.leakFrom += periods * kPeriodMs;
}

int RequestBudget::releaseAfter() const {
    return kBurst << std::clamp(m_shown.dropsShown - 1, 0, kLongestHoldShift);
}

std::int64_t RequestBudget::earliest(std::int64_t now) {
    std::int64_t at = m_anySent ? std::max(now, m_lastSent + kGapMs) : now;
    if (m_shown.spaced > 0)
        at = std::max(at, m_lastSent + kPeriodMs);
    if (!m_shown.limited)
        return at;
    leak(at);
    if (m_shown.level < kBurst)
        return at;
    // Full: the next leak makes room.
    return m_shown.leakFrom + kPeriodMs;
}

void RequestBudget::sent(std::int64_t now) {
    m_anySent = true;
    m_lastSent = now;
    // A reply that comes once the next datagram went may be that one's.
    m_beforeDrop.reset();
    leak(now);
    m_shown.levelFound = m_shown.level;
    m_shown.level = std::min(kBurst, m_shown.level + 1);
    if (m_shown.spaced > 0)
        --m_shown.spaced;
}

void RequestBudget::dropped(std::int64_t sentAt) {
    m_beforeDrop = m_shown;
    Shown& shown = m_shown;
    shown.spaced = 2;
    shown.answeredInRow = 0;
    if (!shown.limited) {
        const bool explained = shown.levelFound >= kBurst;
        const bool again =
            shown.unexplainedAt && sentAt - *shown.unexplainedAt <= kBurst * kPeriodMs;
        if (!explained && !again) {
            shown.unexplainedAt = sentAt;
            return;
        }
        // The drop before counts as the limit's too.
        shown.dropsShown += again ? 2 : 1;
        shown.unexplainedAt.reset();
        shown.limited = true;
    } else {
        // Another sender keeps the bucket full, or the network loses requests: the limit holds
        // on, and longer.
        ++shown.dropsShown;
    }
    shown.level = kBurst;
    shown.leakFrom = sentAt;
}

void RequestBudget::answered() {
    Shown& shown = m_shown;
    if (!shown.limited || ++shown.answeredInRow < releaseAfter())
        return;
    // The bucket is still counted, so a drop it explains brings the limit back at once.
    shown.limited = false;
    shown.answeredInRow = 0;
}

void RequestBudget::answeredLate() {
    if (m_beforeDrop)
        m_shown = *std::exchange(m_beforeDrop, std::nullopt);
    answered();
}

void RequestBudget::reset() {
    *this = RequestBudget();
}

void RequestBudget::forgetLimit() {
    m_shown.limited = false;
    m_shown.unexplainedAt.reset();
    m_shown.spaced = 0;
    m_shown.dropsShown = 0;
    m_shown.answeredInRow = 0;
    m_beforeDrop.reset();
}

}  // namespace base

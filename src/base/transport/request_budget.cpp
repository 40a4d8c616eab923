#include "request_budget.h"

#include <algorithm>

namespace base {

void RequestBudget::leak(std::int64_t now) {
    if (now <= m_leakFrom)
        return;
    const std::int64_t periods = (now - m_leakFrom) / kPeriodMs;
    if (periods >= m_level) {
        m_level = 0;
        m_leakFrom = now;
        return;
    }
    m_level -= static_cast<int>(periods);
    m_leakFrom += periods * kPeriodMs;
}

std::int64_t RequestBudget::earliest(std::int64_t now) {
    std::int64_t at = m_anySent ? std::max(now, m_lastSent + kGapMs) : now;
    if (m_spaced > 0)
        at = std::max(at, m_lastSent + kPeriodMs);
    if (!m_limited)
        return at;
    leak(at);
    if (m_level < kBurst)
        return at;
    // Full: the next leak makes room.
    return m_leakFrom + kPeriodMs;
}

void RequestBudget::sent(std::int64_t now) {
    m_anySent = true;
    m_lastSent = now;
    leak(now);
    m_levelFound = m_level;
    m_level = std::min(kBurst, m_level + 1);
    if (m_spaced > 0)
        --m_spaced;
}

void RequestBudget::dropped(std::int64_t sentAt) {
    const bool explained = m_levelFound >= kBurst;
    const bool again = m_unexplainedAt && sentAt - *m_unexplainedAt <= kBurst * kPeriodMs;
    m_spaced = 2;
    if (!explained && !again) {
        m_unexplainedAt = sentAt;
        return;
    }
    m_limited = true;
    m_level = kBurst;
    m_leakFrom = sentAt;
}

void RequestBudget::reset() {
    *this = RequestBudget();
}

}  // namespace base

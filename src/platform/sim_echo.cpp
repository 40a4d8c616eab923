#include "sim_echo.h"

#include "clock.h"

namespace platform {

void SimEchoService::echo(const QString& address, int timeoutMs,
                          std::function<void(const EchoResult&)> done) {
    if (!m_refusal.isEmpty()) {
        m_clock.schedule(0, [done = std::move(done), reason = m_refusal] {
            done({EchoResult::Kind::Unavailable, 0, reason});
        });
        return;
    }
    sent.append(address);
    const auto found = IsDottedIPv4(address) ? m_answers.find(address) : m_answers.end();
    if (found == m_answers.end() || found->second > timeoutMs) {
        m_clock.schedule(timeoutMs, [done = std::move(done)] { done({}); });
        return;
    }
    const int ms = found->second;
    m_clock.schedule(ms, [done = std::move(done), ms] {
        done({EchoResult::Kind::Answer, ms, {}});
    });
}

}  // namespace platform

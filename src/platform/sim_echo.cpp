/*
 * Answers an echo with a single clock task, chosen by the first match: the refusal, a programmed
 * ping output, a plain round trip, or else a default result at the timeout. Each task carries its
 * own copy of what it reports, so changing the tables later does not alter an echo already under
 * way.
 */
#include "sim_echo.h"

#include "clock.h"
#include "icmp_echo.h"

namespace platform {

void SimEchoService::programAnswer(const QString& address, int exitCode, const QByteArray& output) {
    if (output.isEmpty())
        m_programAnswers.erase(address);
    else
        m_programAnswers[address] = {exitCode, output};
}

void SimEchoService::echo(const QString& address, int timeoutMs,
                          std::function<void(const EchoResult&)> done) {
    // Returning before the append keeps a refused echo out of sent.
    if (!m_refusal.isEmpty()) {
        m_clock.schedule(0, [done = std::move(done), reason = m_refusal] {
            done({EchoResult::Kind::Unavailable, 0, reason});
        });
        return;
    }
    sent.append(address);
    if (const auto program = m_programAnswers.find(address); program != m_programAnswers.end()) {
        m_clock.schedule(0, [done = std::move(done), answer = program->second, timeoutMs] {
            done(ReadPingOutput(answer.first, answer.second, timeoutMs));
        });
        return;
    }
    const auto found = IsDottedIPv4(address) ? m_answers.find(address) : m_answers.end();
    // A round trip equal to the timeout still answers: with 1000 allowed, 1000 answers and 1001
    // gives the default result after 1000 ms.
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

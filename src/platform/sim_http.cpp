/*
 * Takes the next scripted answer at the moment of the request and schedules the callback with its
 * own copy of it.
 */
#include "sim_http.h"

#include "sim_clock.h"

namespace platform {

void SimHttp::get(const QUrl& url, int timeoutMs, Callback callback) {
    m_requests.push_back({url, timeoutMs, m_clock.nowMs()});
    // Stands when the script is empty: a failure without a body, after the full timeout.
    Answer answer{false, {}, timeoutMs};
    if (!m_answers.empty()) {
        answer = std::move(m_answers.front());
        m_answers.pop_front();
        if (answer.delayMs > timeoutMs)
            answer = Answer{false, {}, timeoutMs};
    }
    m_clock.schedule(answer.delayMs, [callback = std::move(callback), answer] {
        callback(answer.ok, answer.body);
    });
}

}  // namespace platform

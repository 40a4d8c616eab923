#pragma once
// The test double of Http: records every request and answers from a script on the simulated
// clock; a request with no answer scripted gets none and fails at its timeout.

#include "http.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace platform {

class SimClock;

class SimHttp : public Http {
public:
    struct Answer {
        bool ok = true;
        QByteArray body;
        // Virtual time until the answer arrives; past the request's timeout it fails there.
        std::int64_t delayMs = 50;
    };
    struct Request {
        QUrl url;
        int timeoutMs = 0;
        std::int64_t atMs = 0;
    };

    explicit SimHttp(SimClock& clock) : m_clock(clock) {}

    // Answers are taken in order, one per request.
    void answer(Answer answer) { m_answers.push_back(std::move(answer)); }

    const std::vector<Request>& requests() const { return m_requests; }

    void get(const QUrl& url, int timeoutMs, Callback callback) override;

private:
    SimClock& m_clock;
    std::deque<Answer> m_answers;
    std::vector<Request> m_requests;
};

}  // namespace platform

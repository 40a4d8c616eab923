#include "request_chains.h"

#include "base/transport/rcon_transport.h"

#include <algorithm>

namespace base {

RequestChains::~RequestChains() {
    endAll();
}

void RequestChains::ask(RconTransport& transport, Request request, KeptBack keptBack) {
    auto step = std::make_shared<Step>();
    step->next = std::move(request.done);
    step->keptBack = std::move(keptBack);
    const std::weak_ptr<int> alive = m_alive;
    const std::weak_ptr<Step> weakStep = step;
    request.done = [this, alive, weakStep](const CaptureReply& reply) {
        const std::shared_ptr<Step> held = weakStep.lock();
        if (!alive.expired() && held)
            run(held, reply);
    };
    m_steps.push_back(step);
    Ticket ticket = transport.SendCommand(std::move(request));
    if (alive.expired() || (!step->next && !step->keptBack))
        return;
    if (ticket.ended()) {
        const CaptureReply* reply = ticket.reply();
        run(step, reply ? *reply : CaptureReply{.done = true, .text = {}});
        return;
    }
    step->ticket = std::move(ticket);
}

bool RequestChains::underWay() const {
    return *m_running > 0 ||
           std::any_of(m_steps.cbegin(), m_steps.cend(), [](const std::shared_ptr<Step>& step) {
               // A request whose transport went first ends without its continuation.
               return step->pending() && (!step->ticket.active() || !step->ticket.ended());
           });
}

void RequestChains::endAll() {
    m_alive = std::make_shared<int>(0);
    // Moved out first: giving a query up may let the queue run what follows it.
    const std::vector<std::shared_ptr<Step>> steps = std::move(m_steps);
    m_steps.clear();
}

void RequestChains::run(const std::shared_ptr<Step>& step, const CaptureReply& reply) {
    const Continuation next = std::move(step->next);
    const KeptBack keptBack = std::move(step->keptBack);
    step->next = nullptr;
    step->keptBack = nullptr;
    // The ended request's ticket goes now; the reply is the queue's copy, kept while it runs us.
    std::erase_if(m_steps, [](const std::shared_ptr<Step>& kept) { return !kept->pending(); });
    const std::weak_ptr<int> alive = m_alive;
    const std::shared_ptr<int> running = m_running;
    ++*running;
    if (!reply.sent) {
        if (keptBack)
            keptBack();
    } else if (next) {
        next(reply);
    }
    --*running;
    if (!alive.expired() && m_idle && !underWay())
        m_idle();
}

}  // namespace base

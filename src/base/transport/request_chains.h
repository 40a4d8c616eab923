#pragma once
// A window's action as a short chain of continuations: a request's done runs once it has ended
// and may ask the next (a query, then a unit, then what the window records). No handler waits
// for a reply inside the event loop, so none is entered again while it is half done. A request
// that never went ends its chain: its continuation does not run as if it had been answered.

#include "base/transport/request.h"

#include <functional>
#include <memory>
#include <vector>

namespace base {

class RconTransport;

// The owner of a window's chains. It keeps each ticket until its request has ended (a query
// given up with its ticket would never be read) and ends every chain when it is ended or goes,
// so a continuation never runs on a window that is gone.
class RequestChains {
public:
    using Continuation = std::function<void(const CaptureReply&)>;
    // What a chain does when its request was kept back: nothing went, and the transport has said
    // why (the not-connected box, a console line for a send the socket refused).
    using KeptBack = std::function<void()>;

    RequestChains() = default;
    ~RequestChains();
    RequestChains(const RequestChains&) = delete;
    RequestChains& operator=(const RequestChains&) = delete;

    // SendCommand of the request, its done the chain's next step: run once the request has
    // ended, from the queue, only when it went. One kept back (not connected, its unit still
    // under way, the socket refused it, dropped unsent when the channel closed) runs keptBack in
    // its place, at once or when the queue drops it; without one the chain ends there.
    void ask(RconTransport& transport, Request request, KeptBack keptBack = {});
    // A continuation has yet to run, or runs now.
    bool underWay() const;
    // Gives up what is still under way; no continuation of it runs.
    void endAll();
    // Runs after a continuation that leaves nothing under way (a window unloaded once its chains
    // have ended, ui::ChainsAtUnload::Finish).
    void setIdle(std::function<void()> idle) { m_idle = std::move(idle); }

private:
    struct Step {
        Continuation next;
        KeptBack keptBack;
        Ticket ticket;

        bool pending() const { return next || keptBack; }
    };

    void run(const std::shared_ptr<Step>& step, const CaptureReply& reply);

    // Replaced when the chains end: a continuation of an earlier generation finds it expired.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    // Continuations running now (one may wait for a box, or in a named wait).
    std::shared_ptr<int> m_running = std::make_shared<int>(0);
    std::vector<std::shared_ptr<Step>> m_steps;
    std::function<void()> m_idle;
};

}  // namespace base

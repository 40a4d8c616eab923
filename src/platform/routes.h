#pragma once
// The local end the system takes for datagrams to a peer: the address of this machine that
// routes there, and a port the system leaves free at that moment.

#include "udp.h"

#include <optional>

namespace platform {

class Routes {
public:
    virtual ~Routes() = default;
    // None when no address of this machine reaches the peer.
    virtual std::optional<Endpoint> localEndTowards(const Endpoint& peer) = 0;
};

}  // namespace platform

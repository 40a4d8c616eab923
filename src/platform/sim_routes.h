#pragma once
// Routes on the simulated network: every peer is reached from this machine's one address
// (127.0.0.1 unless a test sets another), from a fresh port of the network's.

#include "routes.h"

namespace platform {

class SimNetwork;

class SimRoutes : public Routes {
public:
    explicit SimRoutes(SimNetwork& net) : m_net(net) {}

    // The address this machine reaches the simulated peers from; a null one reaches none.
    void setLocalAddress(const QHostAddress& address) { m_address = address; }

    std::optional<Endpoint> localEndTowards(const Endpoint& peer) override;

private:
    SimNetwork& m_net;
    QHostAddress m_address{QHostAddress::LocalHost};
};

}  // namespace platform

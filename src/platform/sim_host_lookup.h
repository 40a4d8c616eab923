#pragma once
// The test double of HostLookup: the simulated network's names, answered after its lookup delay
// on virtual time.

#include "host_lookup.h"

namespace platform {

class SimNetwork;

class SimHostLookup : public HostLookup {
public:
    explicit SimHostLookup(SimNetwork& net) : m_net(net) {}

    void lookupIPv4(const QString& host, std::function<void(const QHostAddress&)> done) override;

    // Each name asked for, in order.
    QStringList asked;

private:
    SimNetwork& m_net;
};

}  // namespace platform

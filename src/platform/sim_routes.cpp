/*
 * Pairs the address set for this machine with a newly allocated port, so two calls for the same
 * peer give different ports.
 */
#include "sim_routes.h"

#include "sim_network.h"

namespace platform {

std::optional<Endpoint> SimRoutes::localEndTowards(const Endpoint& peer) {
    if (m_address.isNull() || peer.address.isNull() || peer.port == 0)
        return std::nullopt;
    return Endpoint{m_address, m_net.allocateClientEndpoint().port};
}

}  // namespace platform

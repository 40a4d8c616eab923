#include "system_routes.h"

#include <QUdpSocket>

namespace platform {

std::optional<Endpoint> SystemRoutes::localEndTowards(const Endpoint& peer) {
    if (peer.address.isNull() || peer.port == 0)
        return std::nullopt;
    QUdpSocket socket;
    // A datagram socket connects at once, without a packet: the system only picks the route,
    // and with it the local address, and binds a free port.
    socket.connectToHost(peer.address, peer.port);
    if (!socket.waitForConnected(0))
        return std::nullopt;
    const Endpoint local{socket.localAddress(), socket.localPort()};
    if (local.address.isNull() || local.port == 0)
        return std::nullopt;
    return local;
}

}  // namespace platform

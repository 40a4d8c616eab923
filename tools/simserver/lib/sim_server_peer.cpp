/*
 * Puts a SimGameServer on the simulated network: incoming datagrams go to it with the network's
 * clock time, and its replies and chat stream go back out with the extra latency added. The stream
 * callback holds this object's address, so the peer must stay in place.
 */
#include "sim_server_peer.h"

#include "platform/sim_clock.h"

namespace simserver {

SimServerPeer::SimServerPeer(platform::SimNetwork& net, const platform::Endpoint& at, Game game,
                             const QString& rconPassword)
    : m_net(net), m_at(at), m_server(game, rconPassword) {
    m_net.bind(m_at, this);
    // The chat stream leaves from the server's own address and port, as its replies do.
    m_server.setUconSender([this](const SimGameServer::UconDatagram& datagram) {
        m_net.send(m_at, {datagram.address, datagram.port}, datagram.bytes, m_extraLatencyMs);
    });
}

SimServerPeer::~SimServerPeer() {
    // Another peer may hold the endpoint by now, and its binding must not be removed.
    if (m_net.peerAt(m_at) == this)
        m_net.unbind(m_at);
}

void SimServerPeer::receive(const QByteArray& datagram, const platform::Endpoint& from,
                            platform::SimNetwork& net) {
    const QList<QByteArray> replies = m_server.handle(datagram, net.clock().nowMs(), from.address);
    const platform::Endpoint sender = m_replySender.value_or(m_at);
    for (const QByteArray& reply : replies) {
        net.send(sender, from, reply, m_extraLatencyMs);
        if (m_foreignCopy)
            net.send(*m_foreignCopy, from, reply, m_extraLatencyMs);
    }
}

}  // namespace simserver

#include "sim_udp_channel.h"

namespace platform {

SimUdpChannel::~SimUdpChannel() {
    close();
}

void SimUdpChannel::open(const QString& host, quint16 port) {
    m_peer = {m_net.resolve(host), port};
    if (m_open)
        return;
    m_local = m_net.allocateClientEndpoint();
    m_net.bind(m_local, this);
    m_open = true;
}

void SimUdpChannel::close() {
    if (!m_open)
        return;
    m_net.unbind(m_local);
    m_open = false;
}

bool SimUdpChannel::send(const QByteArray& datagram) {
    if (!m_open || m_peer.address.isNull())
        return false;
    m_net.send(m_local, m_peer, datagram);
    return true;
}

void SimUdpChannel::receive(const QByteArray& datagram, const Endpoint& from, SimNetwork&) {
    if (m_open)
        deliver(datagram, from);
}

}  // namespace platform

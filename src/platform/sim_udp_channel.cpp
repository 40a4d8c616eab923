#include "sim_udp_channel.h"

#include "sim_clock.h"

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
    // What the socket held goes with it.
    m_pending.clear();
    m_net.clock().cancel(m_wake);
    m_wake = 0;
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
    if (!m_open)
        return;
    m_pending.push_back({datagram, from});
    wakeUp();
}

void SimUdpChannel::wakeUp() {
    // Like a socket's readiness: seen once the event loop comes round, after what is due now.
    if (m_wake == 0)
        m_wake = m_net.clock().schedule(0, [this] {
            m_wake = 0;
            readShare();
        });
}

void SimUdpChannel::readShare() {
    const std::shared_ptr<bool> alive = this->alive();
    const bool more = deliverShare([this] { return !m_pending.empty(); },
                                   [this]() -> std::optional<Received> {
                                       Received next = std::move(m_pending.front());
                                       m_pending.pop_front();
                                       return next;
                                   });
    if (*alive && more)
        wakeUp();
}

}  // namespace platform

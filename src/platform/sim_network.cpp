/*
 * Carries datagrams between endpoints with one clock task per send, and finds the receiver only
 * when that task runs. m_inFlight keeps the task of each delivery from send() to arrive(), so the
 * destructor can cancel those whose lambdas still point at this network.
 */
#include "sim_network.h"

#include "sim_clock.h"
#include "sim_udp_channel.h"

#include <algorithm>

namespace platform {

SimNetwork::~SimNetwork() {
    for (const auto& [delivery, task] : m_inFlight)
        m_clock.cancel(task);
}

void SimNetwork::addHostName(const QString& name, const QHostAddress& address) {
    m_names[name.toLower()] = address;
}

QHostAddress SimNetwork::resolve(const QString& host) const {
    QHostAddress address;
    if (address.setAddress(host))
        return address;
    const QString key = host.toLower();
    const auto it = m_names.find(key);
    if (it != m_names.end())
        return it->second;
    // Tried after the table, so an address added under this name wins over 127.0.0.1.
    if (key == u"localhost")
        return QHostAddress(QHostAddress::LocalHost);
    return QHostAddress();
}

void SimNetwork::bind(const Endpoint& at, SimPeer* peer) {
    // Removing first keeps at most one peer per endpoint; peerAt() returns the first match, so an
    // older entry left in place would hide the new one.
    unbind(at);
    m_peers.emplace_back(at, peer);
}

void SimNetwork::unbind(const Endpoint& at) {
    std::erase_if(m_peers, [&at](const auto& bound) { return bound.first == at; });
}

SimPeer* SimNetwork::peerAt(const Endpoint& at) const {
    for (const auto& [endpoint, peer] : m_peers) {
        if (endpoint == at)
            return peer;
    }
    return nullptr;
}

void SimNetwork::send(const Endpoint& from, const Endpoint& to, const QByteArray& datagram,
                      std::int64_t extraDelayMs) {
    // Recorded at sending, so a datagram that finds nobody at its destination is listed too.
    m_sent.push_back({m_clock.nowMs(), from, to, datagram});
    const std::uint64_t delivery = m_nextDelivery++;
    // A negative extra delay shortens the trip but not below zero: latency 20 with -30 gives 0,
    // not -10.
    const std::int64_t delay = std::max<std::int64_t>(0, m_latencyMs + extraDelayMs);
    m_inFlight[delivery] = m_clock.schedule(
        delay, [this, delivery, from, to, datagram] { arrive(delivery, from, to, datagram); });
}

void SimNetwork::arrive(std::uint64_t delivery, const Endpoint& from, const Endpoint& to,
                        const QByteArray& datagram) {
    m_inFlight.erase(delivery);
    // Looked up on arrival: a peer unbound meanwhile never sees the datagram.
    if (SimPeer* peer = peerAt(to))
        peer->receive(datagram, from, *this);
}

Endpoint SimNetwork::allocateClientEndpoint() {
    return {QHostAddress(QHostAddress::LocalHost), m_nextClientPort++};
}

std::unique_ptr<UdpChannel> SimUdpFactory::createChannel() {
    return std::make_unique<SimUdpChannel>(m_net);
}

}  // namespace platform

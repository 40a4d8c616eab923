#pragma once
// A simulated network on the simulated clock: UDP channels and in-process peers (the simulated
// game servers) exchange datagrams with a set latency.

#include "udp.h"

#include <map>
#include <memory>
#include <vector>

namespace platform {

class SimClock;
class SimNetwork;

// Something listening on an address and port of the simulated network.
class SimPeer {
public:
    virtual ~SimPeer() = default;
    virtual void receive(const QByteArray& datagram, const Endpoint& from, SimNetwork& net) = 0;
};

class SimNetwork {
public:
    explicit SimNetwork(SimClock& clock) : m_clock(clock) {}

    SimClock& clock() { return m_clock; }

    // One-way delay of every datagram, in ms (default 20).
    void setLatencyMs(std::int64_t ms) { m_latencyMs = ms; }
    std::int64_t latencyMs() const { return m_latencyMs; }

    // A host name the channels can open, besides dotted addresses ("localhost" is 127.0.0.1).
    void addHostName(const QString& name, const QHostAddress& address);
    QHostAddress resolve(const QString& host) const;

    // A peer at address:port; the network does not own it. Unbinding a peer drops its datagrams.
    void bind(const Endpoint& at, SimPeer* peer);
    void unbind(const Endpoint& at);

    // Sends a datagram; it arrives after the latency when something is bound at `to`, or is lost.
    void send(const Endpoint& from, const Endpoint& to, const QByteArray& datagram);

    // Every datagram sent so far (from, to, bytes), for tests.
    struct Sent {
        std::int64_t atMs;
        Endpoint from;
        Endpoint to;
        QByteArray datagram;
    };
    const std::vector<Sent>& sent() const { return m_sent; }

    // A fresh local endpoint for a client channel (127.0.0.1, ports from 50000 up).
    Endpoint allocateClientEndpoint();

private:
    SimClock& m_clock;
    std::int64_t m_latencyMs = 20;
    std::map<QString, QHostAddress> m_names;
    std::vector<std::pair<Endpoint, SimPeer*>> m_peers;
    std::vector<Sent> m_sent;
    quint16 m_nextClientPort = 50000;
};

class SimUdpFactory : public UdpFactory {
public:
    explicit SimUdpFactory(SimNetwork& net) : m_net(net) {}
    std::unique_ptr<UdpChannel> createChannel() override;

private:
    SimNetwork& m_net;
};

}  // namespace platform

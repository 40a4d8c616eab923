#pragma once
// A simulated network on the simulated clock: UDP channels and in-process peers (the simulated
// game servers) exchange datagrams with a set latency.

#include "udp.h"

#include <cstdint>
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

// Peers and channels must be unbound (or gone) before the network goes; datagrams still in
// flight when the network goes are dropped.
class SimNetwork {
public:
    explicit SimNetwork(SimClock& clock) : m_clock(clock) {}
    ~SimNetwork();
    SimNetwork(const SimNetwork&) = delete;
    SimNetwork& operator=(const SimNetwork&) = delete;

    SimClock& clock() { return m_clock; }

    // One-way delay of every datagram, in ms (default 20).
    void setLatencyMs(std::int64_t ms) { m_latencyMs = ms; }
    std::int64_t latencyMs() const { return m_latencyMs; }

    // A host name the channels can open, besides dotted addresses ("localhost" is 127.0.0.1).
    // Names match without regard to case.
    void addHostName(const QString& name, const QHostAddress& address);
    // A null address for a name nobody added.
    QHostAddress resolve(const QString& host) const;
    // How long a channel's lookup of a name takes, in ms (default 0: answered within open());
    // dotted addresses need none.
    void setLookupDelayMs(std::int64_t ms) { m_lookupDelayMs = ms; }
    std::int64_t lookupDelayMs() const { return m_lookupDelayMs; }

    // A peer at address:port, in place of any peer bound there before; the network does not own
    // it. Unbinding a peer drops its datagrams, also those already on their way.
    void bind(const Endpoint& at, SimPeer* peer);
    void unbind(const Endpoint& at);
    SimPeer* peerAt(const Endpoint& at) const;

    // Sends a datagram; it arrives after the latency (plus extraDelayMs) when something is bound
    // at `to` by then, or is lost.
    void send(const Endpoint& from, const Endpoint& to, const QByteArray& datagram,
              std::int64_t extraDelayMs = 0);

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
    void arrive(std::uint64_t delivery, const Endpoint& from, const Endpoint& to,
                const QByteArray& datagram);

    SimClock& m_clock;
    std::int64_t m_latencyMs = 20;
    std::int64_t m_lookupDelayMs = 0;
    std::map<QString, QHostAddress> m_names;  // key: lower-case name
    std::vector<std::pair<Endpoint, SimPeer*>> m_peers;
    std::vector<Sent> m_sent;
    quint16 m_nextClientPort = 50000;
    // Deliveries on their way, by their own number, with the clock task that brings each.
    std::map<std::uint64_t, std::uint64_t> m_inFlight;
    std::uint64_t m_nextDelivery = 1;
};

class SimUdpFactory : public UdpFactory {
public:
    explicit SimUdpFactory(SimNetwork& net) : m_net(net) {}
    std::unique_ptr<UdpChannel> createChannel() override;

private:
    SimNetwork& m_net;
};

}  // namespace platform

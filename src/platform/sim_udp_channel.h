#pragma once
// The rcon socket on the simulated network: bound at a fresh client endpoint while open, it
// takes every datagram sent there, from whatever sender. As a real socket does, it holds what
// arrives until the program's next wake-up, which reads it in shares, and holds between reads as
// the real channel does.

#include "clock.h"
#include "sim_network.h"

#include <QList>

#include <deque>

namespace platform {

class SimUdpChannel : public UdpChannel, private SimPeer {
public:
    explicit SimUdpChannel(SimNetwork& net) : m_net(net) {}
    ~SimUdpChannel() override;
    SimUdpChannel(const SimUdpChannel&) = delete;
    SimUdpChannel& operator=(const SimUdpChannel&) = delete;

    // Opening a closed channel takes a new local endpoint, so nothing meant for the old one
    // arrives; opening an open one only changes the peer. A name is answered after the
    // network's lookup delay; what is sent meanwhile waits for the answer.
    void open(const QString& host, quint16 port) override;
    void close() override;
    State state() const override { return m_open ? State::Open : State::Closed; }
    Endpoint peer() const override { return m_peer; }
    bool send(const QByteArray& datagram) override;

    // Where the channel sends from and receives at (port 0 before the first open).
    Endpoint localEndpoint() const { return m_local; }

    // Datagrams the socket holds that the program has not read yet.
    std::size_t pendingDatagrams() const { return m_pending.size(); }

private:
    void receive(const QByteArray& datagram, const Endpoint& from, SimNetwork& net) override;
    std::optional<Received> takeDatagram() override;
    void watchSocket(bool on) override;
    void holdReads(int ms) override;
    void wakeUp();
    void lookedUp(const QString& host);
    void cancelLookup();

    SimNetwork& m_net;
    std::deque<Received> m_pending;
    // The wake-up on its way and the hold's end; 0 when none is.
    Clock::TaskId m_wake = 0;
    Clock::TaskId m_hold = 0;
    bool m_watching = false;
    bool m_open = false;
    Endpoint m_peer;
    Endpoint m_local;
    // The clock task that brings the lookup's answer (0: none), and what waits for it.
    Clock::TaskId m_lookup = 0;
    QList<QByteArray> m_waiting;
};

}  // namespace platform

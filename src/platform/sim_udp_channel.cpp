/*
 * Plays a socket on the simulated network: arriving datagrams go into m_pending, and a wake-up
 * task has the base class read them back out through takeDatagram(). The lookup, the wake-up and
 * the hold each have a clock task, whose id is 0 when none is due. Each task clears its own id
 * before it acts, and close() cancels all three, since their lambdas point at this channel.
 */
#include "sim_udp_channel.h"

#include "sim_clock.h"

#include <utility>

namespace platform {

SimUdpChannel::~SimUdpChannel() {
    close();
}

void SimUdpChannel::open(const QString& host, quint16 port) {
    // Ends a lookup still running for the previous host, whose late answer would otherwise
    // overwrite the new peer, and drops the datagrams that waited for it.
    cancelLookup();
    QHostAddress address;
    if (address.setAddress(host) || m_net.lookupDelayMs() <= 0) {
        m_peer = {m_net.resolve(host), port};
    } else {
        m_peer = {QHostAddress(), port};
        m_lookup = m_net.clock().schedule(m_net.lookupDelayMs(), [this, host] { lookedUp(host); });
    }
    if (m_open)
        return;
    m_local = m_net.allocateClientEndpoint();
    m_net.bind(m_local, this);
    m_open = true;
    m_watching = true;
}

void SimUdpChannel::lookedUp(const QString& host) {
    // Cleared before the loop below: send() queues while this is nonzero, so the datagrams would
    // go back to waiting instead of out.
    m_lookup = 0;
    m_peer.address = m_net.resolve(host);
    // The list is emptied before sending. If the name did not resolve, the peer's address is null
    // and send() refuses each one, which drops them.
    for (const QByteArray& datagram : std::exchange(m_waiting, {}))
        send(datagram);
}

void SimUdpChannel::cancelLookup() {
    if (m_lookup != 0)
        m_net.clock().cancel(m_lookup);
    m_lookup = 0;
    m_waiting.clear();
}

void SimUdpChannel::close() {
    cancelLookup();
    // What the socket held goes with it.
    m_pending.clear();
    m_net.clock().cancel(m_wake);
    m_wake = 0;
    m_watching = false;
    holdReads(0);
    if (!m_open)
        return;
    m_net.unbind(m_local);
    m_open = false;
}

bool SimUdpChannel::send(const QByteArray& datagram) {
    if (!m_open)
        return false;
    if (m_lookup != 0) {
        m_waiting.append(datagram);
        // True here means kept, not sent; the lookup may still fail.
        return true;
    }
    if (m_peer.address.isNull())
        return false;
    m_net.clock().chargeSend();
    m_net.send(m_local, m_peer, datagram);
    return true;
}

void SimUdpChannel::receive(const QByteArray& datagram, const Endpoint& from, SimNetwork&) {
    if (!m_open)
        return;
    m_pending.push_back({datagram, from});
    wakeUp();
}

// At most one wake-up is due at a time, so datagrams arriving before it runs share it.
void SimUdpChannel::wakeUp() {
    // Like a socket's readiness: seen once the event loop comes round, after what is due now.
    if (m_wake == 0 && m_watching && !m_pending.empty())
        m_wake = m_net.clock().schedule(0, [this] {
            m_wake = 0;
            readSocket();
        });
}

std::optional<UdpChannel::Received> SimUdpChannel::takeDatagram() {
    if (m_pending.empty())
        return std::nullopt;
    Received next = std::move(m_pending.front());
    m_pending.pop_front();
    return next;
}

void SimUdpChannel::watchSocket(bool on) {
    m_watching = on;
    if (on) {
        // Datagrams that came while watching was off set no wake-up, so they need one now.
        wakeUp();
    } else {
        m_net.clock().cancel(m_wake);
        m_wake = 0;
    }
}

void SimUdpChannel::holdReads(int ms) {
    // A new hold replaces the one running, so two never end separately.
    m_net.clock().cancel(m_hold);
    m_hold = 0;
    if (ms > 0)
        m_hold = m_net.clock().schedule(ms, [this] {
            m_hold = 0;
            holdEnded();
        });
}

}  // namespace platform
